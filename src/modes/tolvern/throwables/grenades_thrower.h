/*
 * Holds the launch point, the composite root and the factory that a throw needs; Describe and
 * Construct fill them, and both must have run before Launch, which reads all three.
 */
#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "modes/tolvern/scene/tolvern_kinds.h"

namespace tarvelo::engine {
class Fields;
class GameObject;
}  // namespace tarvelo::engine

namespace tarvelo::tolvern {

class CompositeRootTolvern;
class IFactory;

/// Throws the figure's throwables from its hand.
class GrenadesThrower {
public:
    void Describe(engine::Fields& fields);
    void Construct(CompositeRootTolvern& compositeRoot, const IFactory& factory);

    void Launch(TolvernObjectType type, engine::Vec2 position) const;

private:
    engine::Ref<engine::GameObject> _launchPoint;
    engine::Ref<CompositeRootTolvern> _compositeRoot;
    const IFactory* _factory = nullptr;
};

}  // namespace tarvelo::tolvern
