/*
 * Binds the sensor's references from content, passes the question of whether interaction is
 * allowed on to the character, and can remove the sensor's collider and body.
 */
#include "sandbox/characters/control/character_interaction_trigger.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "sandbox/characters/base_character.h"
#include "sandbox/characters/puppet/stairs_hasher.h"

namespace tarvelo::sandbox {

using namespace engine;

void CharacterInteractionTrigger::Describe(Fields& fields) {
    fields.Required("baseCharacter", _baseCharacter);
    // Optional, so StairHasher() can return null and its callers have to check.
    fields.Optional("stairsHasher", _stairsHasher);
    fields.Required("body", _body);
    fields.Required("collider", _collider);
}

bool CharacterInteractionTrigger::CanInteract() const { return _baseCharacter->CanInteract(); }

void CharacterInteractionTrigger::RemoveSensor() const {
    DestroyComponent(_collider);
    DestroyComponent(_body);
}

}  // namespace tarvelo::sandbox
