#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace tarvelo::sandbox {

/// One thing that a brain can be busy with. It keeps its fields from visit to visit.
class AIState : public engine::Tracked {
public:
    /// A label for debugging.
    std::string Commentary;

    virtual void OnEnter() = 0;
    virtual void Tick() = 0;
    virtual void OnExit() = 0;
};

struct Transition {
    engine::Ref<AIState> From;
    engine::Ref<AIState> To;
    std::function<bool()> Condition;
};

/// A whole way of behaving, which a brain can swap for another.
struct AIPattern {
    std::vector<Transition> Transitions;
    engine::Ref<AIState> DefaultState;

    void AddTransition(Transition transition) { Transitions.push_back(std::move(transition)); }
    void SetDefaultState(AIState& state) { DefaultState = state; }
};

/// Ticks one state, and leaves it by the first of its transitions whose condition holds. It does not own the states.
class AIStateMachine {
public:
    /// A change that comes within `decisionDelay` seconds of the last one is refused, not put off.
    explicit AIStateMachine(float decisionDelay) : _decisionDelay(decisionDelay) {}

    engine::Ref<AIState> CurrentState() const { return _currentState; }

    void Tick();
    void SetState(AIState& newState);
    void AddTransition(Transition transition) { _transitions.push_back(std::move(transition)); }

    /// Forgets the transitions, and is idle until `SetState`.
    void Clear();

private:
    const Transition* GetTransition() const;

    float _decisionDelay;
    double _timeOfNextPossibleDecision = 0;
    std::vector<Transition> _transitions;
    engine::Ref<AIState> _currentState;
};

}  // namespace tarvelo::sandbox
