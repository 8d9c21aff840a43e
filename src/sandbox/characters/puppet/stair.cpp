/*
 * Adds this stair to the StairsHasher of a character whose interaction trigger enters the area,
 * and takes it out when that trigger leaves. The hasher is looked up anew both times; a collider
 * without the trigger component or a hasher changes nothing.
 */
#include "sandbox/characters/puppet/stair.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "sandbox/characters/control/character_interaction_trigger.h"
#include "sandbox/characters/puppet/stairs_hasher.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

Ref<StairsHasher> HasherOf(const Collider& collider) {
    const Ref<CharacterInteractionTrigger> sensor = collider.Object().GetComponent<CharacterInteractionTrigger>();
    return sensor ? sensor->StairHasher() : nullptr;
}

}  // namespace

void Stair::OnTriggerEnter(Collider& other) {
    if (const Ref<StairsHasher> hasher = HasherOf(other)) hasher->AddStair(this);
}

void Stair::OnTriggerExit(Collider& other) {
    if (const Ref<StairsHasher> hasher = HasherOf(other)) hasher->RemoveStair(this);
}

}  // namespace tarvelo::sandbox
