#pragma once

#include "engine/core/ref.h"
#include "sandbox/characters/puppet/joint_limits.h"

namespace tarvelo::engine {
class GameObject;
class RigidBody;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

/// Steers one body of a ragdoll after its bone in the animated pose.
class Muscle2D {
public:
    sandbox::CharacterBoneType CharacterBoneType = CharacterBoneType::Head;
    engine::Ref<engine::GameObject> Target;
    engine::Ref<engine::RigidBody> RigidBody2D;

    /// Times the puppet's rotation pin, the degrees by which the body may turn in one step.
    float PinK = 1;
    bool AlternativeValue = false;
    float AlternativePinK = 1;  // while a weapon is held

    /// Times the puppet's pin weight, how much of the body's own velocity is replaced in one frame.
    float VelocityPink = 1;

    void Describe(engine::Fields& fields);
    void Init();

    /// `move` is a velocity, and `offset` leads from the pose to the ragdoll.
    void Update(float pinWeightMaster, float rotationPin, engine::Vec2 move, engine::Vec2 offset) const;

    void SetNormalPin() { _pinK = PinK; }
    void SetAlternativePin() { _pinK = AlternativeValue ? AlternativePinK : PinK; }

    /// Keeps the body's direction, at a speed of 1.
    void ResetVelocity() const;
    void OnGravityScale() const;
    void OffGravityScale() const;

private:
    void SetStartRotation() const;

    bool _startRotation = false;
    float _gravityScale = 1;
    float _pinK = 1;
};

}  // namespace tarvelo::sandbox
