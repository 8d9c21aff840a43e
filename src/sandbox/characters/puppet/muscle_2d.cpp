/*
 * Pulls one ragdoll body towards its animated bone by blending its velocity and turning it a
 * limited step at a time. Init applies the loaded settings and must come before the first Update,
 * which uses the pin chosen there or by a later switch.
 */
#include "sandbox/characters/puppet/muscle_2d.h"

#include "engine/content/fields.h"
#include "engine/physics/rigid_body.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

/// Degrees. A body this near to its bone's angle takes that angle, however weak its pin.
constexpr float SameAngle = 0.162F;

}  // namespace

void Muscle2D::Describe(Fields& fields) {
    fields.Required("type", CharacterBoneType);
    fields.Required("target", Target);
    fields.Required("body", RigidBody2D);
    fields.Optional("pinK", PinK);
    fields.Optional("alternativeValue", AlternativeValue);
    fields.Optional("alternativePinK", AlternativePinK);
    fields.Optional("velocityPink", VelocityPink);
    fields.Optional("startRotation", _startRotation);
    fields.Optional("gravityScale", _gravityScale);
}

void Muscle2D::Init() {
    OnGravityScale();
    if (_startRotation) SetStartRotation();
    SetNormalPin();
}

void Muscle2D::Update(float pinWeightMaster, float rotationPin, Vec2 move, Vec2 offset) const {
    RigidBody& body = *RigidBody2D;
    const Pose& pose = body.Object().WorldPose();
    const Pose& wanted = Target->WorldPose();

    if (pinWeightMaster > 0) {
        // The remaining gap is used directly as a velocity. From rest, a desired speed of 4 with
        // both weights at 0.5 gives a blend of 0.25 and a speed of 1.
        const Vec2 desired = wanted.Position - pose.Position + move + offset;
        body.SetVelocity(Lerp(body.Velocity(), desired, VelocityPink * pinWeightMaster));
    }

    // A negative product would turn the clamp's bounds around, so the reach stops at 0. With a
    // reach of 6, a body at 350 degrees whose bone is at 30 has 40 to go and turns to 356.
    const float reach = std::max(_pinK * rotationPin, 0.0F);
    const float turn = DeltaAngle(pose.Angle, wanted.Angle);
    body.RotateTo(pose.Angle + (std::abs(turn) < SameAngle ? turn : std::clamp(turn, -reach, reach)));
}

void Muscle2D::ResetVelocity() const { RigidBody2D->SetVelocity(RigidBody2D->Velocity().Normalized()); }

void Muscle2D::OnGravityScale() const { RigidBody2D->SetGravityScale(_gravityScale); }

void Muscle2D::OffGravityScale() const { RigidBody2D->SetGravityScale(0); }

void Muscle2D::SetStartRotation() const { RigidBody2D->Object().SetAngle(Target->Angle()); }

}  // namespace tarvelo::sandbox
