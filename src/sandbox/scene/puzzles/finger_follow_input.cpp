/*
 * Checks the pointer on each update and raises events for its press, release and hold, unless
 * nothing touches the screen or the interface is under it.
 */
#include "sandbox/scene/puzzles/finger_follow_input.h"

#include "engine/core/game_object.h"
#include "engine/input/input_state.h"
#include "engine/ui/ui_system.h"

namespace tarvelo::sandbox {

using namespace engine;

void FingerFollowInput::OnUpdate() {
    const InputState& input = Input();
    if (input.Touches().empty() || Ui().TopHit(input.PointerPosition())) return;

    // The press stores its position before the hold is reported, so the first aim already uses the
    // new point.
    if (input.WasPointerPressed()) Report(InputStarted);
    if (input.WasPointerReleased()) Report(InputEnded);
    if (input.IsPointerHeld()) Report(InputUpdated);
}

void FingerFollowInput::Report(const Event<>& event) {
    event();
    _fingerPosition = Input().PointerPosition();
}

}  // namespace tarvelo::sandbox
