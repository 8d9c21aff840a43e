/*
 * Blinks a warning sign when fuel runs low, and wires the player's tank to its inputs, its play
 * area and that sign.
 */
#include "modes/drumfire/aiming/player_tank.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "modes/drumfire/tanks/tank.h"

namespace tarvelo::drumfire {

using namespace engine;

void PlayerTankUI::Describe(Fields& fields) { fields.Required("text", _text); }

void PlayerTankUI::OnCreate() { Hide(); }

void PlayerTankUI::Show() {
    Object().SetActive(true);
    // A blink under way runs to its end; otherwise a steady drain of fuel would restart it with
    // each call.
    if (_animating) return;
    StopCoroutine(_blinkCoroutine);
    _blinkCoroutine = StartCoroutine(Blink());
}

Routine PlayerTankUI::Blink() {
    _animating = true;
    GameObject& label = _text->Object();
    for (int i = 0; i < Blinks; ++i) {
        label.SetActive(true);
        co_await Seconds(BlinkTime);
        label.SetActive(false);
        co_await Seconds(BlinkTime);
    }
    // After the blinks the label stays for the hold: 3 × (0.3 + 0.3) + 2 makes 3.8 seconds in all.
    label.SetActive(true);
    co_await Seconds(HoldTime);
    label.SetActive(false);
    _animating = false;
}

void PlayerTank::Describe(Fields& fields) {
    FractionEntity::Describe(fields);
    fields.Required("noFuelSign", NoFuelSign);
    fields.Required("tank", _tank);
}

void PlayerTank::Construct(IInput& movementInput, IInput& aimInput, const RectangleArea& playAreaBounds) {
    _tank->Construct(movementInput, aimInput, playAreaBounds, Type());
    _tank->Fuel().OnChange.Subscribe(this, &PlayerTank::ShowNoFuel);
}

void PlayerTank::ShowNoFuel() {
    // Called on each change, not just on crossing the limit, so Show has to bear repeated calls.
    if (_tank->Fuel().Current < NoFuelBelow) NoFuelSign->Show();
}

}  // namespace tarvelo::drumfire
