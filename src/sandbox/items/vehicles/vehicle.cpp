/*
 * Drives a wheeled body by itself through its joint motors. The first Construct builds the carried
 * state and starts the motors; after that, dragging and dropping just switch between the carried
 * and idle states. Direction and speed both end in SetSpeed, which writes the motors.
 */
#include "sandbox/items/vehicles/vehicle.h"

#include "engine/content/fields.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"

namespace tarvelo::sandbox {

using namespace engine;

void Vehicle::Describe(Fields& fields) {
    fields.Optional("moveDirection", _moveDirection);
    fields.Required("speed", _speed);
    fields.Required("wheels", _wheels);
    fields.Required("rigidBody", _rigidBody);
    fields.Optional("dragAndDropAttribute", _dragAndDropAttribute);
    _drag.Describe(fields);
}

void Vehicle::Construct(sandbox::GameComponets& gameComponets) {
    TarveloEntity::Construct(gameComponets);
    // Construct can run again, and a filled _carriedState shows that the setup is done.
    if (!_carriedState) Initialize();
}

void Vehicle::Initialize() {
    _carriedState.emplace(_rigidBody, GameComponets()->CameraConverter, _drag);
    _stateMachine.Initialize(_idleState);
    SetDirection(_moveDirection);
}

void Vehicle::SetDirection(int direction) {
    _moveDirection = direction < 0 ? -1 : 1;
    SetSpeed(_speed);
}

void Vehicle::SetSpeed(float speed) {
    // The stored speed is already signed, so abs drops the old sign first: -200 turned to
    // direction 1 becomes 200.
    _speed = std::abs(speed) * static_cast<float>(_moveDirection);
    for (const Ref<WheelJoint>& wheel : _wheels) wheel->SetMotor({_speed, _wheels.front()->Motor().MaxForce});
}

bool Vehicle::TryBeginDrag(Vec2 /*clickPoint*/) {
    if (!_carriedState) return false;
    _stateMachine.ChangeState(*_carriedState);
    return true;
}

}  // namespace tarvelo::sandbox
