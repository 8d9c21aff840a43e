#pragma once

#include "engine/content/template.h"

namespace tarvelo::shell {

/// Copies templates for the objects of a scene.
class GameFactory : public engine::Component {
public:
    template <class T>
    engine::Ref<T> Create(const engine::Template<T>& original, engine::Ref<engine::GameObject> parent = nullptr) const {
        return Instantiate(original, parent);
    }
};

}  // namespace tarvelo::shell
