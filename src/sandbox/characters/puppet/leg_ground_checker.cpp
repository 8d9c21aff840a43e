/*
 * Boils a leg's trigger contacts down to one flag.
 */
#include "sandbox/characters/puppet/leg_ground_checker.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "sandbox/core/layers.h"

namespace tarvelo::sandbox {

using namespace engine;

void LegGroundChecker::OnCreate() { _rigidBody2d = Object().GetComponent<RigidBody>(); }

void LegGroundChecker::Report(const Collider& other, bool isTouching) {
    // Contacts are not counted: leaving one of two floors clears the flag until the next stay
    // report.
    if (other.Object().Tag() != tags::Character) _isOnGround = isTouching;
}

}  // namespace tarvelo::sandbox
