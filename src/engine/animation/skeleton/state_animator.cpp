/*
 * Picks the clip for track 0 from a list of transitions, then lets the base animator move and pose
 * it in the same frame. The state follows the clip that is current, and `Enter` raises the events
 * for leaving the old state and entering the new one.
 */
#include "engine/animation/skeleton/state_animator.h"

#include "engine/content/fields.h"

namespace tarvelo::engine {

void StateAnimator::Transition::Describe(Fields& fields) {
    fields.Optional("from", From);
    fields.Required("to", To);
    fields.Optional("trigger", Trigger);
    fields.Optional("when", Flag);
    fields.Optional("is", FlagValue);
    fields.Optional("fade", Fade);
}

void StateAnimator::Describe(Fields& fields) {
    Animator::Describe(fields);
    fields.Optional("transitions", _transitions);
}

void StateAnimator::Animate() {
    // Catches up when a clip was played by other means than a transition.
    if (Current() && Current()->Name() != _state) Enter(Current()->Name());

    for (const Transition& transition : _transitions) {
        if (!Applies(transition)) continue;
        ResetTrigger(transition.Trigger);
        Play(transition.To, {.Fade = transition.Fade});
        Enter(transition.To);
        break;
    }
    Animator::Animate();
}

void StateAnimator::OnDisable() {
    Animator::OnDisable();
    _triggers.clear();
    Enter("");
}

bool StateAnimator::Applies(const Transition& transition) {
    if (!transition.From.empty() && transition.From != _state) return false;
    // Comes before the test for the same state, so a trigger can restart the clip of its own
    // state.
    if (!transition.Trigger.empty()) return _triggers.contains(transition.Trigger);
    if (transition.To == _state) return false;
    // A flag that was never set is created here as false, so a transition that asks for false
    // applies.
    if (!transition.Flag.empty()) return _flags[transition.Flag] == transition.FlagValue;
    return Current() && Current()->HasCompleted();
}

void StateAnimator::Enter(std::string state) {
    if (!_state.empty()) StateExited(_state);
    _state = std::move(state);
    if (!_state.empty()) StateEntered(_state);
}

}  // namespace tarvelo::engine
