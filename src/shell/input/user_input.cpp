#include "shell/input/user_input.h"

#include "engine/core/game_object.h"
#include "engine/input/input_state.h"
#include "engine/render/display.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_system.h"

namespace tarvelo::shell {

using namespace engine;

namespace {

/// There the wheel scrolls the list.
bool IsPointerOverList() {
    const Ref<GameObject> hit = Ui().TopHit(Input().PointerPosition());
    return hit && hit->GetComponentInParent<ScrollView>();
}

}  // namespace

void UserInput::Press(Vec2 position) {
    _startedClick(position);
    _click();
}

void UserInput::Move(Vec2 position, Vec2 pixelsMoved) {
    _mousePosition = position;
    _moving(-pixelsMoved / Display().Size() * _moveSensitivity);
}

void MouseScrollInput::Poll() {
    const float wheel = Input().Wheel();
    Zoom(wheel == 0 || IsPointerOverList() ? 0 : -Sign(wheel));

    const Vec2 position = Input().PointerPosition();
    if (Input().WasPointerPressed()) {
        _lastPosition = position;
        Press(position);
    }
    if (Input().IsPointerHeld()) Move(position, position - std::exchange(_lastPosition, position));
    if (Input().WasPointerReleased()) Release(position);
}

void TouchScrollInput::Poll() {
    const std::span<const Touch> touches = Input().Touches();
    if (touches.size() >= 2) {
        const float spread = (touches[0].Position - touches[1].Position).Length();
        if (touches[0].Phase != TouchPhase::Began && touches[1].Phase != TouchPhase::Began) Zoom(_lastSpread - spread);
        _lastSpread = spread;
    } else if (touches.size() == 1) {
        const Touch& touch = touches[0];
        if (touch.Phase == TouchPhase::Began) Press(touch.Position);
        if (touch.Phase == TouchPhase::Moved) Move(touch.Position, touch.Delta);
        if (touch.Phase == TouchPhase::Ended) Release(touch.Position);
    }
}

}  // namespace tarvelo::shell
