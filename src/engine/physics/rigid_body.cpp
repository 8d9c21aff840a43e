/*
 * Holds a body's settings and velocity and reports changes to its `SimBody`, which exists only
 * while the body is enabled. Settings and velocity are stored here even without one, and are there
 * when the body is enabled. Forces, impulses and moves are not stored: they go straight to the
 * `SimBody`, or nowhere. When the body comes or goes, the colliders and joints on and under its
 * object are told.
 */
#include "engine/physics/rigid_body.h"

#include "engine/content/fields.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/simulation/safe_numbers.h"
#include "engine/physics/simulation/sim_body.h"
#include "engine/physics/simulation/sim_collider.h"
#include "engine/physics/simulation/sim_joint.h"

namespace tarvelo::engine {

void BodyConstraints::Describe(Fields& fields) {
    fields.Optional("freezeX", FreezeX);
    fields.Optional("freezeY", FreezeY);
    fields.Optional("freezeRotation", FreezeRotation);
}

// Defined here, where `SimBody` is complete, as `unique_ptr` needs that to destroy it.
RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::Describe(Fields& fields) {
    fields.Optional("type", _type);
    fields.Optional("mass", _mass);
    fields.Optional("centreOfMass", _centreOfMass);
    fields.Optional("gravityScale", _gravityScale);
    fields.Optional("drag", _drag);
    fields.Optional("angularDrag", _angularDrag);
    fields.Optional("constraints", _constraints);
    fields.Optional("continuous", _isContinuous);
    fields.Optional("canSleep", _canSleep);
}

// The way in for the setters of settings. Giving a setting the value it already has does not
// disturb the simulation.
template <class T>
bool RigidBody::Change(T& setting, T value) {
    if (std::exchange(setting, value) == value) return false;
    if (_sim) _sim->NoteSettingsChanged();
    return true;
}

void RigidBody::SetType(BodyType type) {
    // Stops only on a real change: a moving kinematic body that is set to kinematic again keeps
    // its velocity.
    if (Change(_type, type) && type != BodyType::Dynamic) Stop();
}

void RigidBody::SetMass(float mass) {
    // A wheel's spring is tuned to the masses.
    if (Change(_mass, Finite(mass)) && _sim) _sim->RebuildJoints();
}

// In these setters `Finite` runs before `Change`, so a refused value leaves the old setting in
// place.
void RigidBody::SetGravityScale(float scale) { Change(_gravityScale, Finite(scale)); }
void RigidBody::SetDrag(float drag) { Change(_drag, Finite(drag)); }
void RigidBody::SetAngularDrag(float drag) { Change(_angularDrag, Finite(drag)); }
void RigidBody::SetConstraints(BodyConstraints constraints) { Change(_constraints, constraints); }
void RigidBody::SetContinuous(bool isContinuous) { Change(_isContinuous, isContinuous); }

void RigidBody::SetVelocity(Vec2 velocity) {
    // Checked apart from the assignment, so that a static body, which keeps no velocity, refuses a
    // bad value as well.
    Finite(velocity);
    if (_type != BodyType::Static) _velocity = Bounded(velocity);
    if (_sim) _sim->NoteVelocityChanged();
}

void RigidBody::SetAngularVelocity(float degreesPerSecond) {
    Finite(degreesPerSecond);
    if (_type != BodyType::Static) _angularVelocity = Bounded(degreesPerSecond);
    if (_sim) _sim->NoteVelocityChanged();
}

void RigidBody::AddForce(Vec2 force) {
    // Comes before `FeelsForces`, here and in the methods below, so a bad value throws even when
    // the body would ignore it.
    Finite(force);
    // `FeelsForces` also makes sure that `_sim` is there to be used.
    if (FeelsForces()) _sim->AddLoad(force, 0);
}

void RigidBody::AddTorque(float torque) {
    Finite(torque);
    if (FeelsForces()) _sim->AddLoad({}, torque);
}

void RigidBody::AddImpulse(Vec2 impulse) {
    Finite(impulse);
    if (FeelsForces()) _sim->AddImpulse(impulse, 0);
}

Vec2 RigidBody::CentreOfMass() const { return _sim ? _sim->CentreOfMass() : Object().Position(); }

void RigidBody::AddImpulseAt(Vec2 impulse, Vec2 worldPoint) {
    Finite(impulse);
    Finite(worldPoint);
    // Off the centre of mass an impulse also turns the body, by the cross product of the arm and
    // the impulse. An arm of (2, 0) and an impulse of (0, 3) give 2 * 3 - 0 * 0 = 6; one that
    // points through the centre gives 0.
    if (FeelsForces()) _sim->AddImpulse(impulse, Cross(worldPoint - _sim->CentreOfMass(), impulse));
}

void RigidBody::AddAngularImpulse(float impulse) {
    Finite(impulse);
    if (FeelsForces()) _sim->AddImpulse({}, impulse);
}

void RigidBody::MoveTo(Vec2 position) {
    Finite(position);
    // Without a simulated body the target is dropped, not kept for later; `RotateTo` does the
    // same.
    if (_sim) _sim->MoveTo(Bounded(position, MaxCoordinate));
}

void RigidBody::RotateTo(float angle) {
    Finite(angle);
    if (_sim) _sim->RotateTo(Bounded(angle));
}

void RigidBody::OnCreate() { ReattachParts(); }

void RigidBody::OnEnable() {
    // Has to exist before the parts are told, so that they can find it.
    _sim = std::make_unique<SimBody>(Physics().Internals(), *this);
    ReattachParts();
}

void RigidBody::OnDisable() {
    _sim.reset();
    // The velocity is kept in this component and would outlast the `SimBody`, so it is cleared for
    // the next time the body is enabled.
    Stop();
}

// Parts further down may now belong to a body higher up, or to none.
void RigidBody::OnDestroy() { ReattachParts(); }

void RigidBody::OnMoved() {
    if (_sim) _sim->NoteMoved();
}

void RigidBody::OnHierarchyChanged() {
    if (_sim) _sim->NoteNewParent();
}

void RigidBody::Stop() {
    _velocity = {};
    _angularVelocity = 0;
}

// Reaches the whole subtree, also parts under another body further down.
void RigidBody::ReattachParts() {
    for (const Ref<Collider>& collider : Object().GetComponentsInChildren<Collider>()) {
        // A collider that is switched off has no `_sim`, and so nothing to update.
        if (collider && collider->_sim) collider->_sim->NoteNewOwner();
    }
    for (const Ref<Joint>& joint : Object().GetComponentsInChildren<Joint>()) {
        // `Rebuild` checks for itself whether the joint is switched on.
        if (joint) joint->Rebuild();
    }
}

}  // namespace tarvelo::engine
