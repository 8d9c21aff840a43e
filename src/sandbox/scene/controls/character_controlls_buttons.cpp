#include "sandbox/scene/controls/character_controlls_buttons.h"

#include "engine/content/fields.h"

namespace tarvelo::sandbox {

using namespace engine;

void CharacterControllsButtons::Describe(Fields& fields) {
    fields.Required("exitVehicleButton", ExitVehicleButton);
    fields.Required("exitCharacterButton", ExitCharacterButton);
    fields.Required("jumpButton", JumpButton);
    fields.Required("dropWeaponButton", DropWeaponButton);
    fields.Required("vehicleRotationInput", VehicleRotationInput);
    fields.Required("fireButton", FireButton);
    fields.Required("titanFireButton", TitanFireButton);
}

}  // namespace tarvelo::sandbox
