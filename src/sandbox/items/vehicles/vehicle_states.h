#pragma once

#include <vector>

#include "sandbox/core/motion_state.h"

namespace tarvelo::engine {
class WheelJoint;
}

namespace tarvelo::sandbox {

using WheelJoints = std::vector<engine::Ref<engine::WheelJoint>>;

/// Nobody drives: every motor takes after the first, which runs down.
class IdleVehicleState : public State {
public:
    IdleVehicleState(const WheelJoints& wheels, float acceleration);

    void PhysicsUpdate() override;

private:
    const WheelJoints& _wheels;
    float _decreaseAcceleration = 2;  // a car with nobody in it runs down more slowly than it speeds up
    float _acceleration;
};

/// The first wheel only brakes, when the driver pulls back while going right. The others are driven.
class MoveVehicleState : public State {
public:
    /// `maxSpeed` is in degrees a second, and `acceleration` is how fast the gap to it closes, per second.
    MoveVehicleState(const WheelJoints& wheels, float maxSpeed, float acceleration)
        : _wheels(wheels), _maxSpeed(maxSpeed), _acceleration(acceleration) {}

    void Enter() override;
    void InputVelocity(engine::Vec2 input) override { _input = input; }
    void PhysicsUpdate() override;

private:
    const WheelJoints& _wheels;
    float _maxSpeed;
    float _acceleration;

    float _speed = 0;  // of the motors; negative to the right
    float _stopFactor = 1;
    engine::Vec2 _input;
};

/// In the hand, where a vehicle swings back onto its wheels.
class CarriedVehicleState : public MotionState {
public:
    using MotionState::MotionState;

    void PhysicsUpdate() override;
};

}  // namespace tarvelo::sandbox
