/*
 * Kills the character behind a sensor that enters the trigger; a collider whose object has no
 * IInteractionTrigger is ignored.
 */
#include "sandbox/scene/rules/water_interaction.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "sandbox/characters/base_character.h"
#include "sandbox/characters/control/character_interaction_trigger.h"

namespace tarvelo::sandbox {

using namespace engine;

void WaterInteraction::OnTriggerEnter(Collider& other) {
    if (const auto sensor = other.Object().GetComponent<IInteractionTrigger>()) sensor->BaseCharacter()->OnDead();
}

}  // namespace tarvelo::sandbox
