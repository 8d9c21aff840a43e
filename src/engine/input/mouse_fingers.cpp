/*
 * Turns mouse motion and buttons into reports for fingers 0 and 1, storing the last position
 * because button calls bring none.
 */
#include "engine/input/mouse_fingers.h"

namespace tarvelo::engine {

void MouseFingers::Move(Vec2 position) {
    _position = position;
    _input.ReportMove(_isSecondDown ? 1 : 0, position);
}

void MouseFingers::SetLeftButton(bool isDown) {
    _isFirstDown = isDown;
    if (isDown) return _input.ReportDown(0, _position);
    // Finger 1 is lifted first, so it never outlasts finger 0.
    SetRightButton(false);
    _input.ReportUp(0);
}

void MouseFingers::SetRightButton(bool isDown) {
    _isSecondDown = isDown && _isFirstDown;
    if (_isSecondDown) return _input.ReportDown(1, _position);
    _input.ReportUp(1);
}

}  // namespace tarvelo::engine
