/*
 * Names the content fields of the joysticks and the pedals; a scene may leave out either joystick,
 * but not the pedals.
 */
#include "sandbox/scene/controls/control_buttons_handler.h"

#include "engine/content/fields.h"

namespace tarvelo::sandbox {

using namespace engine;

void ControlButtonsHandler::Describe(Fields& fields) {
    fields.Optional("joystick", _joystick);
    fields.Optional("aimJoystick", _aimJoystick);
    fields.Required("vehicleControllButtons", _vehicleControllButtons);
}

}  // namespace tarvelo::sandbox
