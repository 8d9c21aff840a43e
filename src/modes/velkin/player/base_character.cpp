/*
 * Finds a character's physics body on its own object, and delivers a hit after a delay through the
 * virtual GetHit.
 */
#include "modes/velkin/player/base_character.h"

#include "engine/core/game_object.h"
#include "engine/physics/rigid_body.h"

namespace tarvelo::velkin {

using namespace engine;

Ref<RigidBody> BaseCharacter::Rigidbody() const { return Object().GetComponent<RigidBody>(); }

Routine BaseCharacter::HitAfter(float delay, Vec2 velocity) {
    co_await Seconds(delay);
    GetHit(velocity);
}

}  // namespace tarvelo::velkin
