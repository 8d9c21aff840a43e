/*
 * Makes the puppet limp through its StandingSystem, either while it is held or for good. Holding
 * it also adds the grip's mass and drag, and letting go takes them off before the earlier standing
 * state returns.
 */
#include "sandbox/characters/states/limp_states.h"

#include "engine/content/fields.h"
#include "engine/physics/rigid_body.h"
#include "sandbox/characters/puppet/puppet_master_2d.h"
#include "sandbox/characters/puppet/standing_system.h"

namespace tarvelo::sandbox {

using namespace engine;

void PuppetGrip::Describe(Fields& fields) {
    fields.Optional("mass", Mass);
    fields.Optional("drag", Drag);
}

void MotionPuppetState::Enter() {
    // The pull acts on the centre of mass. Measured from the joint instead, it would keep the ragdoll spinning.
    CreateClickPoint(CurrentRigidBody()->CentreOfMass());
    AddGrip(1);
    _standingSystem->MakeDoll();
}

void MotionPuppetState::Exit() {
    MotionState::Exit();
    AddGrip(-1);
    _standingSystem->RestoreLastState();
}

// Calls must come in pairs of 1 and -1. A body of mass 3 with a grip mass of 2 weighs 5 while
// held, and 3 again afterwards.
void MotionPuppetState::AddGrip(float sign) const {
    if (const Ref<RigidBody> held = CurrentRigidBody()) held->SetMass(held->Mass() + sign * _grip.Mass);
    for (const Muscle2D& muscle : _puppet->Muscles()) {
        if (const Ref<RigidBody> body = muscle.RigidBody2D) body->SetDrag(body->Drag() + sign * _grip.Drag);
    }
}

void PuppetDeathState::Enter() { _standingSystem->MakeDead(); }

}  // namespace tarvelo::sandbox
