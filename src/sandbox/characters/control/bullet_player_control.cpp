#include "sandbox/characters/control/bullet_player_control.h"

#include "engine/content/fields.h"
#include "sandbox/characters/control/slide_input.h"

namespace tarvelo::sandbox {

using namespace engine;

void BulletPlayerControl::Describe(Fields& fields) {
    PlayerCharacterControll::Describe(fields);
    fields.Required("aimInput", _aimInput);
}

void BulletPlayerControl::UpdateInput() {
    InputListener->InputAim(_aimInput->Direction());
    ToggleAttack();
    InputListener->LookAt(_aimInput->Direction().X);
}

void BulletPlayerControl::ToggleAttack() {
    if (std::exchange(_aimInput->InputEndedBoolEvent, false)) InputListener->MakeOneAttack();
    HoldAttack(_aimInput->AnyInput());
}

}  // namespace tarvelo::sandbox
