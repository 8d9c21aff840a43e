#pragma once

#include "sandbox/characters/states/puppet_rig.h"
#include "sandbox/core/state_machine.h"

namespace tarvelo::sandbox {

/// Moves the puppet sideways with the input. With empty hands it also turns that way.
class PuppetInputState : public State {
public:
    PuppetInputState(const PuppetRig& rig, EqupmentStateMachine& stateMachine, float speed)
        : _rig(rig), _stateMachine(stateMachine), _speed(speed) {}

    void InputVelocity(engine::Vec2 input) override;

protected:
    PuppetRig _rig;
    EqupmentStateMachine& _stateMachine;
    float _speed;
};

/// Standing, walking, crouching and climbing.
class PuppetMovementState : public PuppetInputState {
public:
    using PuppetInputState::PuppetInputState;

    void Enter() override;
    void Exit() override;
    void InputVelocity(engine::Vec2 input) override;

    void OnSpeedFactorChanged(float speed) { _speedFactor = speed; }
    void DisableMovement() { _canMove = false; }
    void EnableMovement() { _canMove = true; }

private:
    float _speedFactor = 1;
    bool _canMove = true;
};

/// One jump, which can be steered. It gives way to `nextState` on real time.
class PuppetJumpState : public PuppetInputState {
public:
    PuppetJumpState(const PuppetRig& rig, EqupmentStateMachine& stateMachine, PuppetInputState& nextState, float speed)
        : PuppetInputState(rig, stateMachine, speed), _nextState(nextState) {}

    void Enter() override;
    void Exit() override;

private:
    void Land();

    PuppetInputState& _nextState;
};

}  // namespace tarvelo::sandbox
