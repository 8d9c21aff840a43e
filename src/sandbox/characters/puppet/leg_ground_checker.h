#pragma once

#include "engine/core/component.h"

namespace tarvelo::engine {
class RigidBody;
}

namespace tarvelo::sandbox {

/// A trigger on a leg that tells whether it touches anything other than a character.
class LegGroundChecker : public engine::Component {
public:
    engine::Ref<engine::RigidBody> RigidBody2d() const { return _rigidBody2d; }
    bool IsOnGround() const { return _isOnGround; }

private:
    void OnCreate() override;
    void OnTriggerStay(engine::Collider& other) override { Report(other, true); }
    void OnTriggerExit(engine::Collider& other) override { Report(other, false); }

    void Report(const engine::Collider& other, bool isTouching);

    engine::Ref<engine::RigidBody> _rigidBody2d;
    bool _isOnGround = false;
};

}  // namespace tarvelo::sandbox
