/*
 * Holds the drone in the air after a tap and, once the delay has run out, throws it straight down.
 * A tap or an earlier collision calls OnDone, and the flags keep the collision handler from
 * calling it a second time.
 */
#include "modes/zorpfling/weapons/throwing_drone_weapon.h"

#include "engine/animation/skeleton/state_animator.h"
#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigid_body.h"
#include "modes/zorpfling/drones/zorp_dron_movement.h"

namespace tarvelo::zorpfling {

using namespace engine;

void ThrowingDroneWeapon::Describe(Fields& fields) {
    DronWeapon::Describe(fields);
    fields.Required("animator", _animator);
    fields.Optional("force", _force);
    fields.Optional("delay", _delay);
}

void ThrowingDroneWeapon::OnCollisionEnter(const Collision& /*collision*/) {
    // The jolt comes at the first landing, thrown or not.
    if (!_hasThrowed && !_hasCollided) {
        _hasThrowed = true;
        PlayCameraShake();
    }
    // After a tap this is skipped, as OnClicked has already called OnDone; only the jolt above is
    // left to the landing.
    if (!_hasActivated && !_hasCollided) {
        OnDone();
        _hasCollided = true;
    }
}

void ThrowingDroneWeapon::OnClicked() {
    OnDone();
    _hasActivated = true;
    Movement->Rigidbody()->Object().SetAngle(0);
    Movement->Stop();
    _animator->SetTrigger(_throw);
    Tweens().DelayedCall(_delay, [this] { Dive(); });
}

void ThrowingDroneWeapon::Dive() {
    RigidBody& body = *Movement->Rigidbody();
    // The body must be Dynamic to answer to a push, and the old velocity is cleared so that the
    // dive goes straight down.
    body.SetType(BodyType::Dynamic);
    body.SetVelocity({});
    body.Object().SetAngle(0);
    Movement->PushNext({0, -_force});
}

}  // namespace tarvelo::zorpfling
