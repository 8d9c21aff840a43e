/*
 * Passes a tap on the mark on as OnClick unless taps are blocked, as they are for the first second
 * after Construct.
 */
#include "sandbox/characters/control/playable_character_mark.h"

#include "engine/content/fields.h"
#include "sandbox/characters/base_character.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr float StartBlockClickTime = 1;

}  // namespace

void PlayableCharacterMark::Describe(Fields& fields) {
    fields.Required("character", _character);
    fields.Optional("canPickUpWeapon", CanPickUpWeapon);
    fields.Optional("dragAndDropAttribute", _dragAndDropAttribute);
}

void PlayableCharacterMark::Construct() { BlockClick(StartBlockClickTime); }

// Replaces an earlier block instead of adding to it: BlockClick(1) at 10.0 lets taps through from
// 11.0.
void PlayableCharacterMark::BlockClick(float time) { _blockedUntil = Time().RealNow() + time; }

void PlayableCharacterMark::Click() {
    if (Time().RealNow() >= _blockedUntil) OnClick();
}

}  // namespace tarvelo::sandbox
