/*
 * Turns held buttons into a signed axis that other code reads by polling. The rotation input and
 * the pedals share `HoldAt`, which subscribes to a button so that a press writes its value and a
 * release writes 0.
 */
#include "sandbox/scene/controls/vehicle_controls.h"

#include "engine/content/fields.h"
#include "sandbox/scene/buttons/base_button.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

/// `axis` is a member of `owner`.
void HoldAt(float value, BaseButton& button, float& axis, Component* owner) {
    // `axis` is captured by reference, so that the press reaches the owner's field, but `value` by
    // copy, since the parameter is gone by the time a button is pressed.
    button.OnDown.Subscribe(owner, [&axis, value] { axis = value; });
    // A release clears the axis whichever button wrote it last: left down gives 1, right down -1,
    // and left up 0, though right is still held.
    button.OnUp.Subscribe(owner, [&axis] { axis = 0; });
}

}  // namespace

void VehicleRotationInput::Describe(Fields& fields) {
    fields.Required("left", _left);
    fields.Required("right", _right);
}

void VehicleRotationInput::OnStart() {
    HoldAt(1, *_left, _direction, this);
    HoldAt(-1, *_right, _direction, this);
}

void VehicleControllButtons::Describe(Fields& fields) {
    fields.Required("accelerate", _accelerate);
    fields.Required("deccelerate", _deccelerate);
}

void VehicleControllButtons::Construct(AudioSystem& audioSystem) {
    _accelerate->Construct(audioSystem);
    _deccelerate->Construct(audioSystem);
    HoldAt(1, *_accelerate, _direction.X, this);
    HoldAt(-1, *_deccelerate, _direction.X, this);
}

}  // namespace tarvelo::sandbox
