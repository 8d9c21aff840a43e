#pragma once

#include "sandbox/scene/buttons/scaled_button.h"
#include "sandbox/scene/controls/vehicle_controls.h"

namespace tarvelo::sandbox {

/// The buttons that come and go with what the player steers.
struct CharacterControllsButtons {
    engine::Ref<sandbox::ExitVehicleButton> ExitVehicleButton;
    engine::Ref<sandbox::ExitCharacterButton> ExitCharacterButton;
    engine::Ref<sandbox::JumpButton> JumpButton;
    engine::Ref<sandbox::DropWeaponButton> DropWeaponButton;
    engine::Ref<sandbox::VehicleRotationInput> VehicleRotationInput;
    engine::Ref<sandbox::FireButton> FireButton;
    engine::Ref<sandbox::TitanFireButton> TitanFireButton;

    void Describe(engine::Fields& fields);
};

}  // namespace tarvelo::sandbox
