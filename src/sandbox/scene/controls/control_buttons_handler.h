#pragma once

#include "engine/ui/joystick.h"
#include "sandbox/scene/controls/vehicle_controls.h"

namespace tarvelo::sandbox {

/// The joysticks and the pedals.
class ControlButtonsHandler : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    engine::Ref<engine::Joystick> Joystick() const { return _joystick; }
    engine::Ref<engine::Joystick> AimJoystick() const { return _aimJoystick; }
    engine::Ref<sandbox::VehicleControllButtons> VehicleControllButtons() const { return _vehicleControllButtons; }

private:
    engine::Ref<engine::Joystick> _joystick;
    engine::Ref<engine::Joystick> _aimJoystick;
    engine::Ref<sandbox::VehicleControllButtons> _vehicleControllButtons;
};

}  // namespace tarvelo::sandbox
