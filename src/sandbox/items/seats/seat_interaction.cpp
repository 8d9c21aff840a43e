/*
 * Offers the free seats of a vehicle or a machine to a character in its area. A click on a seat's
 * button goes to the interaction, which finds the visitor through its last trigger and hands them
 * to the seating.
 */
#include "sandbox/items/seats/seat_interaction.h"

#include "engine/content/fields.h"
#include "sandbox/characters/character.h"
#include "sandbox/characters/control/character_interaction_trigger.h"
#include "sandbox/items/seats/character_seat.h"

namespace tarvelo::sandbox {

using namespace engine;

void SeatInteraction::Describe(Fields& fields) {
    InteractionArea::Describe(fields);
    fields.Required("seating", _seating);
}

bool SeatInteraction::IsAvailable() const { return _seating->HaveFreePlace(); }

void SeatInteraction::OfferSeat(CharacterSeat& seat) const {
    const Ref<IInteractionTrigger> trigger = LastTrigger();
    const Ref<Character> visitor = trigger ? trigger->BaseCharacter().As<Character>() : nullptr;
    // Checked at the click, since the visitor may have died or the seat been taken after the
    // button appeared.
    if (visitor && !visitor->IsDead() && !seat.IsBusy()) _seating->SeatCharacter(*visitor, seat);
}

void SeatInteractionButton::Describe(Fields& fields) {
    HoveringButton::Describe(fields);
    fields.Required("seatPoint", _seatPoint);
    fields.Required("interaction", _interaction);
}

void SeatInteractionButton::Show() {
    if (!_seatPoint->IsBusy()) HoveringButton::Show();
}

void SeatInteractionButton::OnClick() {
    Hide();
    _interaction->OfferSeat(*_seatPoint);
}

}  // namespace tarvelo::sandbox
