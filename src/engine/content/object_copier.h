#pragma once

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"

namespace tarvelo::engine {

/// Makes one inert copy of a tree of objects.
class ObjectCopier {
public:
    std::unique_ptr<GameObject> Copy(GameObject& original);

    friend Tracked* CounterpartOf(const Tracked& original, const ObjectCopier& copier);

private:
    std::unique_ptr<GameObject> CopyTree(GameObject& original);

    std::unordered_map<const Tracked*, Tracked*> _counterparts;
    std::vector<std::pair<Component*, Component*>> _components;
};

}  // namespace tarvelo::engine
