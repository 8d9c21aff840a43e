/*
 * Stores where a press began, compares it with the pointer while held or on release, and calls the
 * callback for the side it moved to.
 */
#include "services/events/swipe_detector.h"

#include <cmath>

#include "engine/content/fields.h"
#include "engine/input/input_state.h"

namespace tarvelo::services {

using namespace engine;

void SwipeDetector::Describe(Fields& fields) {
    fields.Optional("detectSwipeOnlyAfterRelease", _detectSwipeOnlyAfterRelease);
    fields.Optional("minSwipeDistance", _minSwipeDistance);
}

void SwipeDetector::Construct(std::function<void()> onSwipeLeft, std::function<void()> onSwipeRight) {
    _onSwipeLeftCallback = std::move(onSwipeLeft);
    _onSwipeRightCallback = std::move(onSwipeRight);
}

void SwipeDetector::DetectSwipe() {
    const InputState& input = Input();
    if (input.WasPointerPressed()) _mouseDownPosition = input.PointerPosition();
    if (!_mouseDownPosition) return;

    if (input.WasPointerReleased() || (input.IsPointerHeld() && !_detectSwipeOnlyAfterRelease)) {
        CheckSwipe(input.PointerPosition());
    }
    if (!input.IsPointerHeld()) _mouseDownPosition.reset();
}

void SwipeDetector::CheckSwipe(Vec2 pointerPosition) {
    // The stored position moves up to the pointer at each check, so while the pointer is held the
    // way covers just the time since the last check.
    const Vec2 way = pointerPosition - *std::exchange(_mouseDownPosition, pointerPosition);
    // With the default minimum, 30 across and 10 down counts, but exactly 20 across does not, nor
    // do equal distances both ways.
    if (std::abs(way.X) <= std::abs(way.Y) || std::abs(way.X) <= _minSwipeDistance) return;
    if (way.X > 0) {
        _onSwipeRightCallback();
    } else {
        _onSwipeLeftCallback();
    }
}

}  // namespace tarvelo::services
