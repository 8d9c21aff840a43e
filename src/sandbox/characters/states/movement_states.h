#pragma once

#include "engine/core/ref.h"
#include "sandbox/characters/states/puppet_rig.h"
#include "sandbox/core/state_machine.h"

namespace tarvelo::engine {
class Tween;
}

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
    float _blockDownOffset = -0.5F;  // the stick must be at least this far down to crouch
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
    float _lengthDelta = 3;  // how much further the ground may be in a jump
    float _jumpPower = 1.8F;
    float _jumpDuration = 0.5F;
    engine::Ref<engine::Tween> _jumpDelay;
    engine::Ref<engine::Tween> _jumpEnd;
};

}  // namespace tarvelo::sandbox
