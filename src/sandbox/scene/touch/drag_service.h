#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace tarvelo::sandbox {

class IToggleService {
public:
    virtual ~IToggleService() = default;

    virtual void EnableService() {}
    virtual void DisableService() {}
};

class IDragService : public IToggleService {
public:
    virtual bool IsHolding() const = 0;

    /// The nearest few colliders under a screen point, the nearest first.
    virtual std::vector<engine::Ref<engine::Collider>> GetRaycastObjects(engine::Vec2 screenPosition) const = 0;
};

/// What a finger on that collider touches: the `T` on its object, or else the one on its body's.
template <class T>
engine::Ref<T> Touched(const engine::Collider& collider) {
    if (const engine::Ref<T> own = collider.Object().GetComponent<T>()) return own;
    const engine::Ref<engine::RigidBody> body = collider.Body();
    return body ? body->Object().GetComponent<T>() : nullptr;
}

}  // namespace tarvelo::sandbox
