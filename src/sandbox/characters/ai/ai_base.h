#pragma once

#include <optional>
#include <string>

#include "sandbox/characters/ai/ai_state_machine.h"
#include "sandbox/characters/ai/target_config.h"
#include "sandbox/core/tarvelo_entity.h"

namespace tarvelo::sandbox {

class IInputListener;

/// A brain. It runs a state machine each frame, and steers its character as the player's sticks would.
class AIBase : public TarveloEntity {
public:
    void Describe(engine::Fields& fields) override;

    void SetupInputListener(engine::Ref<IInputListener> inputListener) { InputListener = inputListener; }
    virtual void InitStateMachine() = 0;

    virtual void Run() { SetEnabled(true); }
    virtual void Pause() { SetEnabled(false); }

    /// Empty until it has a machine, and after death.
    engine::Ref<AIState> CurrentState() const { return Fsm ? Fsm->CurrentState() : nullptr; }
    virtual std::string GetAdditionalFsmDebugInfo() const { return {}; }

protected:
    /// Every `tickDelay` seconds, or each frame if that is negative.
    virtual void Tick() {}

    void AddTransition(const Transition& transition) { Fsm->AddTransition(transition); }
    void ClearTransitions() { Fsm->Clear(); }

    engine::Ref<IInputListener> InputListener;
    std::optional<AIStateMachine> Fsm;

private:
    void OnUpdate() override;

    float _tickDelay = 1;
    double _timeOfNextTick = 0;
};

/// A brain that goes for a target.
class AIEnemy : public AIBase {
public:
    /// Keeps a copy, which its states read as they go.
    virtual void SetTarget(const TargetConfig& targetConfig) { _targetConfig = targetConfig; }

protected:
    TargetConfig _targetConfig;
};

}  // namespace tarvelo::sandbox
