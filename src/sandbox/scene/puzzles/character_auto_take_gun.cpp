#include "sandbox/scene/puzzles/character_auto_take_gun.h"

#include "engine/content/fields.h"
#include "sandbox/characters/base_character.h"
#include "sandbox/items/weapons/pickable_weapon.h"

namespace tarvelo::sandbox {

using namespace engine;

void CharacterAutoTakeGun::Describe(Fields& fields) {
    fields.Required("character", _character);
    fields.Required("weapon", _weapon);
}

void CharacterAutoTakeGun::OnStart() {
    // The weapon's own start may be yet to come.
    _weapon->Init();
    _character->PickUpWeapon(*_weapon);
}

}  // namespace tarvelo::sandbox
