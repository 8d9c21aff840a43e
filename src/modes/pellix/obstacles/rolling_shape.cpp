/*
 * Lets a rolling body pass its motion on to what it strikes, and picks its sounds. OnFixedUpdate
 * keeps the body's velocity for OnCollisionEnter, which needs the speed from before the impact.
 * OnUpdate compares IsRolling with the last frame to start or stop the rolling loop.
 */
#include "modes/pellix/obstacles/rolling_shape.h"

#include <utility>

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "modes/pellix/sound/hittable_audio_facade.h"
#include "modes/pellix/weapons/gun/bullet.h"

namespace tarvelo::pellix {

using namespace engine;

namespace {

constexpr float SpeedKeptThroughTarget = 0.8F;

}  // namespace

void RollingShape::Describe(Fields& fields) {
    fields.Optional("bulletDurabilityDecrease", _bulletDurabilityDecrease);
    fields.Optional("isHittable", _isHittable);
    fields.Optional("minAngularVelocityForRoll", _minAngularVelocityForRoll);
    fields.Optional("minFallVelocityForSpinSound", _minFallVelocityForSpinSound);
    fields.Required("type", _type);
}

void RollingShape::Initialize() { _rigidbody2D = Object().GetComponent<RigidBody>(); }

void RollingShape::GetHit(Vec2 velocity) {
    // The incoming velocity acts like an impulse, but replaces the body's own motion instead of
    // adding to it: (10, 0) on a mass of 2 gives (5, 0).
    if (_isHittable) _rigidbody2D->SetVelocity(velocity / _rigidbody2D->Mass());
}

void RollingShape::OnFixedUpdate() { _velocityBeforeImpact = _rigidbody2D->Velocity(); }

void RollingShape::OnUpdate() {
    const bool isRolling = IsRolling();
    // The exchange stores the new state and returns the old one, so the loop is started or stopped
    // only when the state changes.
    if (std::exchange(_isPlayingRollingSound, isRolling) == isRolling) return;
    isRolling ? _audioFacade->RollLoopPlay(_type) : _audioFacade->RollLoopStop(_type);
}

void RollingShape::OnCollisionEnter(const Collision& collision) {
    // The cases exclude each other: something hittable gets its hit, and no knock is played from
    // here.
    if (const auto target = collision.OtherObject.GetComponent<IHittable>()) {
        target->GetHit(_velocityBeforeImpact);
        // The solver has stopped it against something that has only now given way.
        if (!target->IsRicocheting()) _rigidbody2D->SetVelocity(_velocityBeforeImpact * SpeedKeptThroughTarget);
    } else if (collision.OtherObject.GetComponent<Bullet>()) {
        _audioFacade->HitPlay(_type);
    } else if (_velocityBeforeImpact.Length() > _minVelocityForCollisionSound) {
        _audioFacade->CollisionPlay(_type);
    }
}

// A stone counts as rolling by its linear speed, a cylinder by its spin in either direction. The
// remaining type never does, so it has no loop.
bool RollingShape::IsRolling() const {
    if (_type == RollingShapeType::Stone) return _rigidbody2D->Velocity().Length() >= _minFallVelocityForSpinSound;
    return _type == RollingShapeType::Cylinder &&
           std::abs(_rigidbody2D->AngularVelocity()) >= _minAngularVelocityForRoll;
}

}  // namespace tarvelo::pellix
