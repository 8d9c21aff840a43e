/*
 * Follows the pointer in each frame, keeps where the swipe began and where it last was, and
 * reports its stages through events and flags.
 */
#include "sandbox/characters/control/slide_input.h"

#include "engine/input/input_state.h"

namespace tarvelo::sandbox {

using namespace engine;

bool SlideInput::InputStarted() const { return Input().WasPointerPressed(); }
bool SlideInput::InputInProcesss() const { return Input().IsPointerHeld(); }
bool SlideInput::InputEnded() const { return Input().WasPointerReleased(); }
Vec2 SlideInput::GetInputPosition() const { return Input().PointerPosition(); }

void SlideInput::OnUpdate() {
    if (InputStarted()) {
        InputStartedBoolEvent = true;
        _start = GetInputPosition();
        OnInputStart();
    }
    // The three checks do not exclude each other, so a press and release seen in one frame run
    // both the start and the end steps.
    if (InputInProcesss()) {
        _end = GetInputPosition();
        OnInputUpdate();
    }
    if (InputEnded()) {
        // A swipe from (100, 200) to (160, 180) leaves Direction() at (60, -20) until the next one
        // begins.
        _end = GetInputPosition();
        OnInputEnd();
        InputEndedBoolEvent = true;
    }
}

}  // namespace tarvelo::sandbox
