/*
 * Links the area around a weapon to the button that picks it up. The area opens and closes through
 * its collider, the button follows a point, and a click passes the weapon to the character behind
 * the area's last trigger. A second kind of button just hides on a click.
 */
#include "sandbox/items/interaction/weapon_interaction.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "sandbox/characters/base_character.h"
#include "sandbox/characters/control/character_interaction_trigger.h"
#include "sandbox/items/weapons/pickable_weapon.h"

namespace tarvelo::sandbox {

using namespace engine;

void WeaponInteraction::Describe(Fields& fields) {
    InteractionArea::Describe(fields);
    fields.Required("collider", _collider);
}

void WeaponInteraction::SetOpen(bool isOpen) {
    _collider->SetEnabled(isOpen);
    if (!isOpen) Withdraw();
}

void HoveringButton::Describe(Fields& fields) {
    fields.Required("showPoint", _showPoint);
    fields.Optional("showOffset", _showOffset);
}

void HoveringButton::OnLateUpdate() { Object().SetWorldPose(_showPoint->Position() + _showOffset, 0); }

void WeaponInteractionButton::Describe(Fields& fields) {
    HoveringButton::Describe(fields);
    fields.Required("pickableWeapon", _pickableWeapon);
    fields.Required("weaponInteraction", _weaponInteraction);
}

void WeaponInteractionButton::OnClick() {
    // Closes the click gate before the pickup, so a second click does nothing.
    Hide();
    const Ref<IInteractionTrigger> trigger = _weaponInteraction->LastTrigger();
    if (const Ref<BaseCharacter> visitor = trigger ? trigger->BaseCharacter() : nullptr) {
        visitor->PickUpWeapon(*_pickableWeapon);
    }
}

void StaticWeaponInterButton::Describe(Fields& fields) {
    HoveringButton::Describe(fields);
    fields.Optional("startsShown", _startsShown);
}

void StaticWeaponInterButton::Init() {
    HoveringButton::Init();
    // The base Init ends by switching the object off, so this has to follow it.
    if (_startsShown) Show();
}

}  // namespace tarvelo::sandbox
