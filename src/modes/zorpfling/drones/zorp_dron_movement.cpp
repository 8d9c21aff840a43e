/*
 * Moves a drone's body through its phases: dragged by position, made dynamic, launched by an
 * impulse, and possibly halted or pushed again by its weapon. The launch also fires the callback
 * given to Construct, which is how the weapon comes to listen for taps.
 */
#include "modes/zorpfling/drones/zorp_dron_movement.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace tarvelo::zorpfling {

using namespace engine;

void ZorpDronMovement::Describe(Fields& fields) {
    fields.Required("rigidbody", _rigidbody);
    fields.Required("collider", _collider);
    fields.Optional("mass", _mass);
    fields.Optional("drag", _drag);
}

void ZorpDronMovement::Construct(std::function<void()> onLaunched) {
    _rigidbody->SetMass(_mass);
    _rigidbody->SetDrag(_drag);
    _onLaunched = std::move(onLaunched);
}

void ZorpDronMovement::OnDragged(Vec2 point) { _rigidbody->Object().SetPosition(point); }

// Changes neither the body type nor the collider; the caller sees to that with SetActive. With the
// default mass of 2, an impulse of 10 adds 5 to the speed.
void ZorpDronMovement::Push(Vec2 force) {
    _rigidbody->AddImpulse(force);
    if (_onLaunched) _onLaunched();
}

// Leaves out the launch callback, which would subscribe the weapon to taps again.
void ZorpDronMovement::PushNext(Vec2 force) { _rigidbody->AddImpulse(force); }

void ZorpDronMovement::SetActive() {
    _rigidbody->SetType(BodyType::Dynamic);
    _collider->SetEnabled(true);
}

void ZorpDronMovement::Stop() {
    // A kinematic body goes on moving at the velocity it has, so that is cleared as well. The
    // collider stays as it was.
    _rigidbody->SetVelocity({});
    _rigidbody->SetType(BodyType::Kinematic);
}

}  // namespace tarvelo::zorpfling
