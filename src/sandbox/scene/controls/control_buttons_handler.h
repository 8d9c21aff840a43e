/*
 * Offers the two joysticks and the pedals behind an interface, backed by a component whose
 * references come from its described fields. The getters return them unchecked, so callers have to
 * know which may be empty.
 */
#pragma once

#include "engine/ui/joystick.h"
#include "sandbox/scene/controls/vehicle_controls.h"

namespace tarvelo::sandbox {

class IControlButtonsHandler {
public:
    virtual ~IControlButtonsHandler() = default;

    // Both joysticks are optional fields and may be empty; `EntitiesToggleService` tests for that
    // before it switches one.
    virtual engine::Ref<engine::Joystick> AimJoystick() const = 0;
    virtual engine::Ref<engine::Joystick> Joystick() const = 0;
    // Expected to be present: `EntitiesToggleService::SetPedals` dereferences it without a test.
    virtual engine::Ref<sandbox::VehicleControllButtons> VehicleControllButtons() const = 0;
};

/// The joysticks and the pedals.
class ControlButtonsHandler : public engine::Component, public IControlButtonsHandler {
public:
    void Describe(engine::Fields& fields) override;

    engine::Ref<engine::Joystick> Joystick() const override { return _joystick; }
    engine::Ref<engine::Joystick> AimJoystick() const override { return _aimJoystick; }
    engine::Ref<sandbox::VehicleControllButtons> VehicleControllButtons() const override {
        return _vehicleControllButtons;
    }

private:
    engine::Ref<engine::Joystick> _joystick;
    engine::Ref<engine::Joystick> _aimJoystick;
    engine::Ref<sandbox::VehicleControllButtons> _vehicleControllButtons;
};

}  // namespace tarvelo::sandbox
