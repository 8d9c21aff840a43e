/*
 * Reports the drone as done on its first touch or on a tap, and on a tap also drops the bomb and
 * redirects the flight. A touch does not use up the tap: the bomb can still be dropped afterwards.
 */
#include "modes/zorpfling/weapons/bomardir_dron_weapon.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "modes/zorpfling/drones/zorp_dron_movement.h"
#include "modes/zorpfling/weapons/dron_bomb.h"

namespace tarvelo::zorpfling {

using namespace engine;

void BomardirDronWeapon::Describe(Fields& fields) {
    DronWeapon::Describe(fields);
    fields.Required("onThrowedBomb", _onThrowedBomb);
    fields.Required("bomb", _bomb);
    fields.Optional("bounceAngle", _bounceAngle);
    fields.Optional("bounceForce", _bounceForce);
}

void BomardirDronWeapon::OnCollisionEnter(const Collision& /*collision*/) {
    if (_hasActivated || _hasCollided) return;
    OnDone();
    _hasCollided = true;
}

void BomardirDronWeapon::OnClicked() {
    _hasActivated = true;
    OnDone();
    _bomb->Object().SetActive(true);
    // Detached so that the bomb falls on its own path and does not follow the drone.
    _bomb->Object().SetParent(nullptr);
    _bomb->Construct(*this);
    _onThrowedBomb->Play();
    RigidBody& body = *Movement->Rigidbody();
    body.Object().SetAngle(0);
    // Turns and scales the present velocity, so a drone at rest stays at rest. With the defaults,
    // (4, 0) becomes about (5.8, 1.55): 15 degrees up, and a speed of 6 in place of 4.
    body.SetVelocity(body.Velocity().Rotated(_bounceAngle) * _bounceForce);
}

}  // namespace tarvelo::zorpfling
