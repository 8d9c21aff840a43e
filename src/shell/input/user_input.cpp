/*
 * Translates mouse and touch state into the same press, move, release and zoom events. Each Poll
 * reads the device and calls the shared helpers, which apply the sensitivities and notify
 * subscribers synchronously.
 */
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

float Spread(const Touch& first, const Touch& second) { return (first.Position - second.Position).Length(); }

}  // namespace

void UserInput::Press(Vec2 position) {
    _startedClick(position);
    _click();
}

void UserInput::Move(Vec2 position, Vec2 pixelsMoved) {
    _mousePosition = position;
    // Dividing by the display size makes panning independent of resolution: 96 pixels right on a
    // width of 1920, at sensitivity 11, gives -0.55.
    _moving(-pixelsMoved / Display().Size() * MoveSensitivity);
}

void MouseScrollInput::Poll() {
    const float wheel = Input().Wheel();
    // Just the wheel's direction counts, not its amount.
    Zoom(wheel == 0 || IsPointerOverList() ? 0 : -Sign(wheel));

    const Vec2 position = Input().PointerPosition();
    if (Input().WasPointerPressed()) {
        // Set before the held check below, so that a press does not count the way from the
        // previous drag as movement.
        _lastPosition = position;
        Press(position);
    }
    // This also reports a zero movement while the pointer rests, which leaves a scroll root no
    // glide after the release.
    if (Input().IsPointerHeld()) Move(position, position - std::exchange(_lastPosition, position));
    if (Input().WasPointerReleased()) Release(position);
}

void TouchScrollInput::Poll() {
    const std::span<const Touch> touches = Input().Touches();
    // New fingers are recorded before the pinch is examined and lifted ones removed after it, so a
    // finger counts in its first and last frame too.
    for (const Touch& touch : touches) {
        if (touch.Phase == TouchPhase::Began && Ui().TopHit(touch.Position)) _fingersOnInterface.insert(touch.Finger);
    }

    if (touches.size() == 1) PollOneFinger(touches[0]);
    if (touches.size() >= 2) PollPinch(touches[0], touches[1]);

    for (const Touch& touch : touches) {
        if (touch.IsOver()) _fingersOnInterface.erase(touch.Finger);
    }
}

void TouchScrollInput::PollOneFinger(const Touch& touch) {
    if (touch.Phase == TouchPhase::Began) Press(touch.Position);
    if (touch.Phase == TouchPhase::Moved) Move(touch.Position, touch.Delta);
    if (touch.Phase == TouchPhase::Ended) Release(touch.Position);
}

void TouchScrollInput::PollPinch(const Touch& first, const Touch& second) {
    // A new pair has no earlier spread to compare with and only gets stored. Later, a spread
    // growing from 200 to 230 pixels at sensitivity 0.01 sends -0.3.
    const bool isNewPair = first.Phase == TouchPhase::Began || second.Phase == TouchPhase::Began ||
                           first.Finger != _firstTouch.Finger || second.Finger != _secondTouch.Finger;

    // Thumbs on the joysticks are no pinch.
    if (!isNewPair && _fingersOnInterface.empty()) Zoom(Spread(_firstTouch, _secondTouch) - Spread(first, second));
    _firstTouch = first;
    _secondTouch = second;
}

}  // namespace tarvelo::shell
