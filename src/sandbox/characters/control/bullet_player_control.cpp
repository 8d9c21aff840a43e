/*
 * Turns the swipe read by AimInput into aim, facing and attacks, replacing the joystick handling
 * of the base class; its UpdateInput sends no movement or jump.
 */
#include "sandbox/characters/control/bullet_player_control.h"

#include "engine/content/fields.h"
#include "sandbox/characters/control/slide_input.h"

namespace tarvelo::sandbox {

using namespace engine;

void BulletPlayerControl::Describe(Fields& fields) {
    PlayerCharacterControll::Describe(fields);
    fields.Required("aimInput", AimInput);
}

void BulletPlayerControl::UpdateInput() {
    InputListener->InputAim(AimInput->Direction());
    ToggleAttack();
    InputListener->LookAt(AimInput->Direction().X);
}

void BulletPlayerControl::ToggleAttack() {
    // Reading the flag also clears it, so one release fires once although this runs each frame.
    if (std::exchange(AimInput->InputEndedBoolEvent, false)) InputListener->MakeOneAttack();
    HoldAttack(AimInput->AnyInput());
}

}  // namespace tarvelo::sandbox
