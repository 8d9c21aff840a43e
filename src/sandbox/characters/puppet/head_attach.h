#pragma once

#include "engine/core/game_object.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"

namespace tarvelo::sandbox {

/// On a head: its body, and the neck for as long as there is one.
class HeadAttach : public engine::Component {
public:
    engine::Ref<engine::HingeJoint> HingeJoint2d() const { return _hingeJoint2d; }
    engine::Ref<engine::RigidBody> RigidBody2d() const { return _rigidBody2d; }
    bool IsAttached() const { return static_cast<bool>(_hingeJoint2d); }

private:
    void OnCreate() override {
        _hingeJoint2d = Object().GetComponent<engine::HingeJoint>();
        _rigidBody2d = Object().GetComponent<engine::RigidBody>();
    }

    engine::Ref<engine::HingeJoint> _hingeJoint2d;
    engine::Ref<engine::RigidBody> _rigidBody2d;
};

/// Marks the template of a living puppet.
class PuppetLiveSystem : public engine::Component {};

}  // namespace tarvelo::sandbox
