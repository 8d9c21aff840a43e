/*
 * Ties a set of buttons to a character's presence in a trigger, and remembers whose sensor brought
 * them up until one leaves.
 */
#include "sandbox/items/interaction/interaction_area.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "sandbox/characters/control/character_interaction_trigger.h"
#include "sandbox/items/interaction/interaction_button.h"

namespace tarvelo::sandbox {

using namespace engine;

void InteractionArea::Describe(Fields& fields) { fields.Required("buttons", _buttons); }

void InteractionArea::OnTriggerEnter(Collider& other) {
    const auto trigger = other.Object().GetComponent<IInteractionTrigger>();
    // Availability is asked on entry only, so an item that becomes available later shows nothing
    // until the character enters again.
    if (!trigger || !trigger->CanInteract() || !IsAvailable()) return;

    // Set before the buttons appear, so that LastTrigger already answers while they are being
    // shown.
    _lastTrigger = trigger;
    for (const Ref<InteractionButton>& button : _buttons) button->Show();
}

void InteractionArea::OnTriggerExit(Collider& other) {
    if (other.Object().GetComponent<IInteractionTrigger>()) Withdraw();
}

void InteractionArea::Withdraw() {
    _lastTrigger = nullptr;
    for (const Ref<InteractionButton>& button : _buttons) button->Hide();
}

}  // namespace tarvelo::sandbox
