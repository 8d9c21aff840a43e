#pragma once

#include "sandbox/core/state.h"

namespace tarvelo::sandbox {

/// Holds the current one of some states that belong to its owner. It may be empty.
template <class T>
class StateSlot {
public:
    engine::Ref<T> CurrentState() const { return _current; }

    /// Does not exit an earlier state.
    void Initialize(T& startState) {
        _current = startState;
        startState.Enter();
    }

    /// Changing to the current state exits it and enters it again.
    void ChangeState(engine::Ref<T> newState) {
        if (_current) _current->Exit();
        _current = newState;
        if (newState) newState->Enter();
    }

    /// Such as `Forward(&State::InputAim, aim)`. Nothing happens while it is empty.
    template <class Method, class... Args>
    void Forward(Method method, Args... arguments) const {
        if (T* state = _current.Get()) (state->*method)(arguments...);
    }

private:
    engine::Ref<T> _current;
};

using StateMachine = StateSlot<State>;

/// A character's control state and its equipment state, side by side.
class EqupmentStateMachine {
public:
    engine::Ref<sandbox::State> State() const { return _control.CurrentState(); }
    engine::Ref<sandbox::EquipmentState> EquipmentState() const { return _equipment.CurrentState(); }

    void InitializeControl(sandbox::State& startState) { _control.Initialize(startState); }
    void InitializeEquipment(sandbox::EquipmentState& startState) { _equipment.Initialize(startState); }
    void ChangeState(engine::Ref<sandbox::State> newState) { _control.ChangeState(newState); }
    void ChangeEquipmentState(engine::Ref<sandbox::EquipmentState> newState) { _equipment.ChangeState(newState); }

private:
    StateSlot<sandbox::State> _control;
    StateSlot<sandbox::EquipmentState> _equipment;
};

}  // namespace tarvelo::sandbox
