/*
 * Lists the seven control references under the field names by which content supplies them, all as
 * required. The getters of the class then hand out whatever was filled in through this list.
 */
#include "sandbox/scene/controls/character_controlls_buttons.h"

#include "engine/content/fields.h"

namespace tarvelo::sandbox {

using namespace engine;

void CharacterControllsButtons::Describe(Fields& fields) {
    fields.Required("exitVehicleButton", _exitVehicleButton);
    fields.Required("exitCharacterButton", _exitCharacterButton);
    fields.Required("jumpButton", _jumpButton);
    fields.Required("dropWeaponButton", _dropWeaponButton);
    fields.Required("vehicleRotationInput", _vehicleRotationInput);
    fields.Required("fireButton", _fireButton);
    fields.Required("titanFireButton", _titanFireButton);
}

}  // namespace tarvelo::sandbox
