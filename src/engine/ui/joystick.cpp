/*
 * Turns the place of one finger over the background into a direction no longer than 1, and moves
 * the handle to match. A press, a drag and the release all end in Push.
 */
#include "engine/ui/joystick.h"

#include "engine/content/fields.h"
#include "engine/ui/rect_transform.h"

namespace tarvelo::engine {

void Joystick::Describe(Fields& fields) {
    fields.Required("background", _background);
    fields.Required("handle", _handle);
    fields.Optional("handleRange", _handleRange);
    fields.Optional("deadZone", _deadZone);
}

void Joystick::Release() {
    _finger.reset();
    Push({});
}

void Joystick::OnPointerDown(const Pointer& pointer) {
    if (_finger) return;
    _finger = pointer.Finger;
    OnDrag(pointer);
}

void Joystick::OnDrag(const Pointer& pointer) {
    if (_finger != pointer.Finger) return;
    const Rect base = _background->LocalRect();
    // Half the background is the unit: 50 to the right of the centre, on a background 200 wide,
    // gives 50 / 100 = 0.5. Max keeps a side of zero from dividing by zero.
    const Vec2 reach = (pointer.PositionIn(_background->Object()) - Origin()) / Max(base.Size() / 2, {1, 1});
    Push(reach.Length() > _deadZone ? reach.ClampedTo(1) : Vec2{});
}

Vec2 Joystick::Origin() const { return _background->LocalRect().Centre(); }

void Joystick::OnPointerUp(const Pointer& pointer) {
    if (_finger == pointer.Finger) Release();
}

void Joystick::Push(Vec2 direction) {
    _direction = direction;
    _handle->SetAnchoredPosition(direction * _background->Size() * (_handleRange / 2));
}

}  // namespace tarvelo::engine
