/*
 * Runs the current state's tick after first following the earliest added transition that leaves it
 * and whose condition holds. A state entered this way is ticked in the same call, and transitions
 * from other states are not even asked.
 */
#include "sandbox/characters/ai/ai_state_machine.h"

#include <algorithm>
#include <utility>

#include "engine/core/clock.h"

namespace tarvelo::sandbox {

using namespace engine;

void AIStateMachine::Tick() {
    if (const Transition* transition = GetTransition()) SetState(*transition->To);
    if (_currentState) _currentState->Tick();
}

const Transition* AIStateMachine::GetTransition() const {
    const auto found = std::ranges::find_if(_transitions, [this](const Transition& transition) {
        return transition.From == _currentState && transition.Condition();
    });
    return found != _transitions.end() ? &*found : nullptr;
}

void AIStateMachine::SetState(AIState& newState) {
    // With a delay of 2, a change at second 10 refuses others until 12. With a delay of 0 the
    // limit stays at 0.
    if (_currentState.Get() == &newState || Time().Now() < _timeOfNextPossibleDecision) return;
    if (_decisionDelay > 0) _timeOfNextPossibleDecision = Time().Now() + _decisionDelay;

    if (_currentState) _currentState->OnExit();
    _currentState = newState;
    newState.OnEnter();
}

void AIStateMachine::Clear() {
    _transitions.clear();
    // The machine is already idle when `OnExit` runs.
    if (const Ref<AIState> last = std::exchange(_currentState, nullptr)) last->OnExit();
}

}  // namespace tarvelo::sandbox
