/*
 * Holds the physics steps of a vehicle that idles, is driven or is carried. The first two write
 * the wheel motors, with the first wheel in the list as the brake and the rest as the drive; the
 * third turns the body upright.
 */
#include "sandbox/items/vehicles/vehicle_states.h"

#include <ranges>

#include "engine/core/game_object.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr float MaxTourque = 10000;
constexpr float NullTorque = 10;
constexpr float BrakingFactor = 0.5F;
constexpr float RightingRate = 5;  // how fast a tilt closes, per second

}  // namespace

IdleVehicleState::IdleVehicleState(const WheelJoints& wheels, float acceleration)
    : _wheels(wheels), _acceleration(acceleration / _decreaseAcceleration) {}

void IdleVehicleState::PhysicsUpdate() {
    if (_wheels.empty()) return;

    JointMotor motor = _wheels.front()->Motor();
    // Sheds a fixed share each step: at a share of 0.1, 100 becomes 90 and then 81.
    motor.Speed = Lerp(motor.Speed, 0, _acceleration * Clock::FixedDelta);
    for (const Ref<WheelJoint>& wheel : _wheels) wheel->SetMotor(motor);
}

void MoveVehicleState::Enter() {
    // Clears what the last drive left, so the vehicle does not set off on an old stick position.
    _speed = 0;
    _input = {};
}

void MoveVehicleState::PhysicsUpdate() {
    if (_wheels.empty()) return;

    _speed = Lerp(_speed, -_maxSpeed * _input.X, _acceleration * Clock::FixedDelta * _stopFactor);
    // Right is a negative motor speed, so this means the stick points left while the vehicle still
    // drives right. The factor set below slows the change from the next step on.
    const bool isBraking = _input.X < 0 && _speed < 0;
    _stopFactor = isBraking ? BrakingFactor : 1;

    WheelJoint& brake = *_wheels.front();
    brake.SetMotor({brake.Motor().Speed, isBraking ? MaxTourque : NullTorque});
    for (const Ref<WheelJoint>& wheel : _wheels | std::views::drop(1)) {
        wheel->SetMotor({_speed, isBraking ? NullTorque : MaxTourque});
    }
}

void CarriedVehicleState::PhysicsUpdate() {
    MotionState::PhysicsUpdate();
    RigidBody& body = *CurrentRigidBody();
    // A tilt of 30 asks for a turn of 150 a second, easing off as it closes.
    body.SetAngularVelocity(DeltaAngle(body.Object().Angle(), 0) * RightingRate);
}

}  // namespace tarvelo::sandbox
