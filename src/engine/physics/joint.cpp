/*
 * Stores what each kind of joint is set to and keeps its simulated counterpart in step. `_sim`
 * exists only while the joint is switched on, so setters store the value first and then pass the
 * change on if there is a counterpart. A change of shape goes through `Rebuild`, a change of motor
 * through the lighter `RefreshMotor`, and a change of body or anchor through `Retarget`, which
 * also discards the rest pose.
 */
#include "engine/physics/joint.h"

#include "engine/content/fields.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation/safe_numbers.h"
#include "engine/physics/simulation/sim_joint.h"

namespace tarvelo::engine {

// Defined here and not in the header, because `unique_ptr<SimJoint>` needs the complete type to
// destroy what it holds.
Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::Describe(Fields& fields) {
    fields.Optional("connectedBody", _connectedBody);
    fields.Optional("anchor", _anchor);
    fields.Optional("connectedAnchor", _connectedAnchor);
    fields.Optional("collideConnected", _collideConnected);
    fields.Optional("breakForce", _breakForce);
}

void Joint::SetConnectedBody(Ref<RigidBody> body) {
    _connectedBody = body;
    _isOnWorld = !body;
    Retarget();
}

void Joint::SetAnchor(Vec2 anchor) {
    _anchor = Finite(anchor);
    Retarget();
}

void Joint::SetConnectedAnchor(std::optional<Vec2> anchor) {
    // Called only to refuse a value that is not finite, before anything is stored; no anchor
    // passes as zero.
    Finite(anchor.value_or(Vec2{}));
    _connectedAnchor = anchor;
    Retarget();
}

void Joint::SetCollideConnected(bool doCollide) {
    if (std::exchange(_collideConnected, doCollide) != doCollide) Rebuild();
}

void Joint::Rebuild() {
    if (_sim) _sim->NoteChanged();
}

void Joint::RefreshMotor() {
    if (_sim) ApplyMotor(*_sim);
}

void Joint::OnCreate() {
    // Remembered apart from the reference, so that a joint made for the world can be told from one
    // whose connected body is gone.
    _isOnWorld = !_connectedBody;
    TakeRestPose();
}

void Joint::OnEnable() {
    // Only a joint that keeps its rest pose, ties two bodies and still has a pose skips this.
    // After a `Retarget` while switched off `_rest` is empty, so even a hinge measures afresh.
    if (!_rest || _isOnWorld || !KeepsRestPose()) TakeRestPose();
    _sim = std::make_unique<SimJoint>(Physics().Internals(), *this);
}

void Joint::OnDisable() { _sim.reset(); }

void Joint::Retarget() {
    // While switched off, the pose stays empty until `OnEnable` takes it.
    _rest.reset();
    if (_sim) TakeRestPose();
    Rebuild();
}

void Joint::TakeRestPose() {
    const Pose& own = Object().WorldPose();
    const Pose connected = _connectedBody ? _connectedBody->Object().WorldPose() : Pose{};
    // A mirrored frame turns the other way, so the angle changes sign: 30 degrees against a
    // connected 10 gives 20, or -20 if the connected body is mirrored. On the world, its own
    // mirroring decides.
    const bool isMirrored = (_connectedBody ? connected : own).IsMirrored();
    _rest = {connected.InversePoint(own.Point(_anchor)), (own.Angle - connected.Angle) * (isMirrored ? -1.0F : 1.0F)};
}

// Each subclass chooses its kind of joint by the maker it calls here.
void FixedJoint::Build(SimJoint& joint) const { joint.MakeWeld(); }

void JointMotor::Describe(Fields& fields) {
    fields.Optional("speed", Speed);
    fields.Optional("maxForce", MaxForce);
}

void DrivenJoint::Describe(Fields& fields) {
    Joint::Describe(fields);
    fields.Optional("useLimits", _useLimits);
    fields.Optional("limits", _limits);
    fields.Optional("useMotor", _useMotor);
    fields.Optional("motor", _motor);
}

void DrivenJoint::SetUseLimits(bool useLimits) {
    if (std::exchange(_useLimits, useLimits) != useLimits) Rebuild();
}

void DrivenJoint::SetLimits(Vec2 limits) {
    // Compared as given, not as sorted by `Limits`: going from (-10, 30) to (30, -10) rebuilds,
    // though both read back the same.
    if (std::exchange(_limits, Finite(limits)) != limits) Rebuild();
}

void DrivenJoint::SetUseMotor(bool useMotor) {
    _useMotor = useMotor;
    RefreshMotor();
}

void DrivenJoint::SetMotor(JointMotor motor) {
    // Both numbers are checked before the assignment, so a refused one leaves the old motor whole.
    _motor = {Finite(motor.Speed), Finite(motor.MaxForce)};
    RefreshMotor();
}

void DrivenJoint::ApplyMotor(SimJoint& joint) const { joint.SetMotor(_useMotor, _motor); }

void HingeJoint::Build(SimJoint& joint) const { joint.MakeHinge(*this); }

void SliderJoint::Describe(Fields& fields) {
    DrivenJoint::Describe(fields);
    fields.Optional("angle", _angle);
}

void SliderJoint::SetAngle(float angle) {
    if (std::exchange(_angle, Finite(angle)) != angle) Rebuild();
}

void SliderJoint::Build(SimJoint& joint) const { joint.MakeSlider(*this, _angle); }

void WheelJoint::Describe(Fields& fields) {
    DrivenJoint::Describe(fields);
    fields.Optional("angle", _angle);
    fields.Optional("frequency", _frequency);
    fields.Optional("dampingRatio", _dampingRatio);
}

void WheelJoint::Build(SimJoint& joint) const { joint.MakeWheel(*this, _angle, _frequency, _dampingRatio); }

}  // namespace tarvelo::engine
