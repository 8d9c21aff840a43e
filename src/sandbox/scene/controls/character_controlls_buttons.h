/*
 * Gives read access to the on-screen controls through an abstract interface, with a plain class
 * behind it that stores the references. `Describe` hands the fields out to be filled, and the
 * getters return what is stored without a check, so a getter called before that yields an empty
 * reference.
 */
#pragma once

#include "sandbox/scene/buttons/scaled_button.h"
#include "sandbox/scene/controls/vehicle_controls.h"

namespace tarvelo::sandbox {

/// The buttons that come and go with what the player steers.
class ICharacterControllsButtons {
public:
    virtual ~ICharacterControllsButtons() = default;

    // Here and below, the getter bears the name of the type it returns and hides that type inside
    // the class, hence the `sandbox::` in front of every return type.
    virtual engine::Ref<sandbox::ExitVehicleButton> ExitVehicleButton() const = 0;
    virtual engine::Ref<sandbox::ExitCharacterButton> ExitCharacterButton() const = 0;
    virtual engine::Ref<sandbox::JumpButton> JumpButton() const = 0;
    virtual engine::Ref<sandbox::DropWeaponButton> DropWeaponButton() const = 0;
    virtual engine::Ref<sandbox::VehicleRotationInput> VehicleRotationInput() const = 0;
    virtual engine::Ref<sandbox::FireButton> FireButton() const = 0;
    virtual engine::Ref<sandbox::TitanFireButton> TitanFireButton() const = 0;
};

// Not a component, unlike `ControlButtonsHandler`. `EntitiesToggleService` holds its interface by
// plain reference, so this object has to outlive that service.
class CharacterControllsButtons : public ICharacterControllsButtons {
public:
    // No override: the interface knows nothing of fields, so filling them takes the concrete type.
    void Describe(engine::Fields& fields);

    engine::Ref<sandbox::ExitVehicleButton> ExitVehicleButton() const override { return _exitVehicleButton; }
    engine::Ref<sandbox::ExitCharacterButton> ExitCharacterButton() const override { return _exitCharacterButton; }
    engine::Ref<sandbox::JumpButton> JumpButton() const override { return _jumpButton; }
    engine::Ref<sandbox::DropWeaponButton> DropWeaponButton() const override { return _dropWeaponButton; }
    engine::Ref<sandbox::VehicleRotationInput> VehicleRotationInput() const override { return _vehicleRotationInput; }
    engine::Ref<sandbox::FireButton> FireButton() const override { return _fireButton; }
    engine::Ref<sandbox::TitanFireButton> TitanFireButton() const override { return _titanFireButton; }

private:
    engine::Ref<sandbox::ExitVehicleButton> _exitVehicleButton;
    engine::Ref<sandbox::ExitCharacterButton> _exitCharacterButton;
    engine::Ref<sandbox::JumpButton> _jumpButton;
    engine::Ref<sandbox::DropWeaponButton> _dropWeaponButton;
    engine::Ref<sandbox::VehicleRotationInput> _vehicleRotationInput;
    engine::Ref<sandbox::FireButton> _fireButton;
    engine::Ref<sandbox::TitanFireButton> _titanFireButton;
};

}  // namespace tarvelo::sandbox
