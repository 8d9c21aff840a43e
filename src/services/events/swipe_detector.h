#pragma once

#include <functional>
#include <optional>

#include "engine/core/math.h"

namespace tarvelo::engine {
class Fields;
}

namespace tarvelo::services {

/// Tells sideways swipes anywhere on the screen from taps and from drags up or down.
class SwipeDetector {
public:
    void Describe(engine::Fields& fields);
    void Construct(std::function<void()> onSwipeLeft, std::function<void()> onSwipeRight);

    /// Every frame in which swipes are wanted. A press that it did not see begin is no swipe.
    void DetectSwipe();

private:
    void CheckSwipe(engine::Vec2 pointerPosition);

    bool _detectSwipeOnlyAfterRelease = false;
    float _minSwipeDistance = 20;  // pixels

    std::optional<engine::Vec2> _mouseDownPosition;
    std::function<void()> _onSwipeLeftCallback;
    std::function<void()> _onSwipeRightCallback;
};

}  // namespace tarvelo::services
