/*
 * Builds a loose prop from its content fields and switches it between resting and following the
 * finger. Construct hands the components to the parts inside the prop and starts it in the idle
 * state. TryBeginDrag and Drop then move one state machine to a fresh motion state and back.
 */
#include "sandbox/items/props/environment_object.h"

#include "engine/content/fields.h"
#include "engine/physics/rigid_body.h"
#include "sandbox/items/destruction/destructible_obstacle.h"

namespace tarvelo::sandbox {

using namespace engine;

void EnvironmentObject::Describe(Fields& fields) {
    fields.Required("rigidBody", _rigidBody);
    fields.Optional("childrenLogic", _childrenLogic);
    fields.Optional("materialType", _materialType);
    fields.Optional("destructibleObstacle", _destructibleObstacle);
    fields.Optional("dragAndDropAttribute", _dragAndDropAttribute);
    fields.Optional("zeroVelocityAfterDrop", _zeroVelocityAfterDrop);
    _drag.Describe(fields);
}

void EnvironmentObject::Construct(sandbox::GameComponets& gameComponets) {
    TarveloEntity::Construct(gameComponets);
    if (_childrenLogic) _childrenLogic->Construct(gameComponets);
    if (_destructibleObstacle) _destructibleObstacle->Construct(gameComponets, *_rigidBody, _materialType);
    _stateMachine.ChangeState(_idleState);
}

bool EnvironmentObject::TryBeginDrag(Vec2 clickPoint) {
    if (!GameComponets()) return false;

    // Detaches the machine first, since emplace destroys a motion state that is still held, and
    // the machine must not point to it.
    _stateMachine.ChangeState(nullptr);
    _motionState.emplace(_rigidBody, GameComponets()->CameraConverter, _drag);
    _motionState->CreateClickPoint(clickPoint);
    _stateMachine.ChangeState(*_motionState);
    return true;
}

void EnvironmentObject::Drop() {
    // Idle takes over before the reset, so that the machine does not refer to a destroyed state.
    _stateMachine.ChangeState(_idleState);
    _motionState.reset();
    // Unless the flag is set, the body's velocity is left alone here, so a prop can be thrown.
    if (_zeroVelocityAfterDrop) _rigidBody->SetVelocity({});
}

void EnvironmentObject::Push(engine::RigidBody& body, Vec2 direction, float force) {
    body.AddImpulse(direction * force);
}

}  // namespace tarvelo::sandbox
