/*
 * Centres the stick where the finger lands and derives the movement and distance of each drag,
 * which are stored before the event so that listeners read the current ones.
 */
#include "modes/drumfire/aiming/new_joystick.h"

#include "engine/core/game_object.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace tarvelo::drumfire {

using namespace engine;

void NewJoystick::OnEnable() {
    Joystick::OnEnable();
    Release();
    _initialClickPosition = Background().LocalRect().Centre();
}

void NewJoystick::OnPointerDown(const Pointer& pointer) {
    // A further press while the stick is held must not move its middle.
    if (IsPressed()) return;
    // Set before the base class handles the press, since Origin returns it.
    _initialClickPosition = pointer.PositionIn(Background().Object());
    _lastPosition = pointer.Position;
    Joystick::OnPointerDown(pointer);
}

void NewJoystick::OnDrag(const Pointer& pointer) {
    Joystick::OnDrag(pointer);
    if (!IsPressed()) return;
    _delta = pointer.Position - _lastPosition;
    _lastPosition = pointer.Position;
    _distance = (pointer.PositionIn(Background().Object()) - _initialClickPosition).Length();
    _onDraged();
}

void NewJoystick::OnPointerUp(const Pointer& pointer) {
    Joystick::OnPointerUp(pointer);
    _initialClickPosition = Background().LocalRect().Centre();
    _delta = {};
}

}  // namespace tarvelo::drumfire
