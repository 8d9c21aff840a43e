/*
 * Holds two bodies together, or a body to the world, with a Box2D joint made from a `Joint`
 * component. Changes only queue it in `StaleJoints`; `Rebuild` then drops the old handle, picks
 * the bodies and passes itself to the component's `Build`, for which the `Make` functions turn
 * anchors, axes and limits into a Box2D definition. When the target rides on a dynamic carrier,
 * the solver is given the carrier, while `_rider` still decides anchor, angle and filtering.
 * `CheckStretch` measures the stretch that `IsOverloaded` later reads.
 */
#include "engine/physics/simulation/sim_joint.h"

#include "engine/physics/simulation/runaway.h"
#include "engine/physics/simulation/safe_numbers.h"
#include "engine/physics/simulation/sim_body.h"
#include "engine/physics/simulation/sim_collider.h"
#include "engine/physics/simulation/simulation.h"

namespace tarvelo::engine {
namespace {

constexpr float MaxLever = 100;  // from a body's origin to an anchor on it
constexpr float MaxStretch = 100;
constexpr float SuspectStretch = 1;  // enough to be blamed when the joint's body runs away
constexpr float MaxFrequency = 1000;

float MirrorSign(const Pose& pose) { return pose.IsMirrored() ? -1 : 1; }

// Uses the seen pose, not the handle, which may be ahead or behind while gliding. The result lies
// along the body's axes in world-sized units, as Box2D knows no scale.
b2Vec2 AnchorOn(const SimBody& body, Vec2 worldPoint) {
    return ToBox2D(Bounded(FromBox2D(b2MulT(body.Placement(), ToBox2D(worldPoint))), MaxLever));
}

}  // namespace

SimJoint::SimJoint(Simulation& simulation, Joint& source) : _simulation(simulation), _source(source) {
    _simulation.Joints.Join(*this, _seat);
    NoteChanged();
}

SimJoint::~SimJoint() {
    Release();
    _simulation.Joints.Leave(_seat);
    _simulation.StaleJoints.Leave(_staleSeat);
}

// The rider is asked about here because Box2D's own `collideConnected` covers only the two bodies
// it was given, and the rider is neither of them.
bool SimJoint::KeepsApart(const SimBody& body) const {
    return !_source._collideConnected && (_own == &body || _connected == &body || _rider == &body);
}

void SimJoint::NoteChanged() { _simulation.StaleJoints.Join(*this, _staleSeat); }

// Only a rider's place is baked into the anchor and the reference angle on another body. The other
// two bodies carry their local anchors along when they move.
void SimJoint::NoteBodyMoved(const SimBody& body) {
    if (&body == _rider) NoteChanged();
}

// A joint on the world takes its rest pose afresh, so that it does not drag the body back to where
// it jumped from. Between two bodies the old rest pose stays.
void SimJoint::NoteBodyJumped() {
    if (_source._isOnWorld) _source.TakeRestPose();
    NoteChanged();
}

void SimJoint::Release() {
    if (!IsHolding()) return;
    _simulation.Solver.DestroyJoint(std::exchange(_handle, nullptr));

    // Box2D would not look for the contacts that the joint was holding off until the bodies had moved.
    _own->Refilter();

    for (SimBody* body : {_own, _connected, _rider}) {
        if (body != nullptr) std::erase(body->Joints, this);
    }
    _own = _connected = _rider = nullptr;
}

bool SimJoint::IsOverloaded(float seconds) const {
    if (!IsHolding()) return false;
    if (_stretch > SuspectStretch && HasRunAway(_own->Handle())) return true;
    // Box2D stores an impulse and needs the inverse step to give a force: an impulse of 3 in a
    // step of 0.02 s is a force of 150, which breaks a joint with a limit of 100. Hence `seconds`
    // must not be zero.
    return _source._breakForce && _handle->GetReactionForce(1 / seconds).Length() > *_source._breakForce;
}

// False means that the joint was just released for being stretched too far; one that holds nothing
// passes.
bool SimJoint::CheckStretch() {
    if (!IsHolding()) return true;
    _stretch = (_handle->GetAnchorA() - _handle->GetAnchorB()).Length();
    if (_stretch > MaxStretch) {
        Release();
        return false;
    }
    // On a slider or a wheel, the whole stretch is a lever.
    _own->NoteLever(_stretch);
    if (_connected != nullptr) _connected->NoteLever(_stretch);
    return true;
}

void SimJoint::Rebuild() {
    // Without hold of its body, it has not been told of that body's jumps.
    if (!IsHolding() && _source._isOnWorld) _source.TakeRestPose();
    Release();
    SimBody* own = SimBody::Of(_source.Object().GetComponentInParent<RigidBody>());
    SimBody* target = SimBody::Of(_source._connectedBody);

    // Tied to a rider itself, which nothing can slow, a ragdoll would pull itself along by its own hand.
    SimBody* carrier = target != nullptr ? target->Carrier() : nullptr;
    SimBody* connected = carrier != nullptr ? carrier : target;
    // `own == connected` catches a target that rides on the joint's own body. Box2D does not allow
    // a joint from a body to itself.
    if (own == nullptr || own == target || own == connected || (connected == nullptr && !_source._isOnWorld)) return;

    // The anchors and angles below read these three, so they must be set before `Build`.
    // `ApplyMotor` comes after it, since `SetMotor` does nothing without a handle.
    _own = own;
    _connected = connected;
    _rider = carrier != nullptr ? target : nullptr;
    own->NoteLever(OwnAnchor().Length());
    if (connected != nullptr) connected->NoteLever(ConnectedAnchor().Length());
    _source.Build(*this);
    _source.ApplyMotor(*this);
    for (SimBody* body : {_own, _connected, _rider}) {
        if (body == nullptr) continue;
        body->Joints.push_back(this);
        // Creating a joint does not wake bodies in Box2D, so sleeping ones would ignore it.
        body->Handle().SetAwake(true);
    }
    if (_rider != nullptr) _rider->Refilter();
}

b2Body& SimJoint::ConnectedHandle() const {
    return _connected != nullptr ? _connected->Handle() : _simulation.WorldAnchor;
}

b2Vec2 SimJoint::OwnAnchor() const { return AnchorOn(*_own, _source.Object().ToWorld(_source._anchor)); }

// The anchor is read in one of three frames: a world point without a body, a point on the rider
// carried over to its carrier, or a point on the connected object, where (2, 0) at scale 3 becomes
// (6, 0). `_rest` is read even when an anchor is given, so it must have been taken.
b2Vec2 SimJoint::ConnectedAnchor() const {
    const Vec2 anchor = _source._connectedAnchor.value_or(_source._rest->ConnectedAnchor);
    if (_connected == nullptr) return ToBox2D(Bounded(anchor, MaxCoordinate));
    return _rider != nullptr ? AnchorOn(*_connected, _rider->SeenPose().Point(anchor))
                             : ToBox2D(Bounded(anchor * _connected->SeenPose().Scale, MaxLever));
}

b2Vec2 SimJoint::OwnAxis(float angle) const {
    const Vec2 local = Vec2::FromAngle(Bounded(angle));
    const Vec2 axis = _source.Object().Right() * local.X + _source.Object().Up() * local.Y;
    return axis.IsFinite() ? b2MulT(_own->Placement().q, ToBox2D(axis)) : b2Vec2(1, 0);
}

// Of all the angles a whole turn apart, the one by which the bodies now stand nearest to `expectedTurn`.
float SimJoint::ReferenceAngle(float expectedTurn) const {
    const SimBody* target = _rider != nullptr ? _rider : _connected;
    const float mirror = MirrorSign((target != nullptr ? target : _own)->SeenPose());
    // Box2D compares the bodies' angles, while the rest angle belongs to the objects, so the turn
    // of the joint's object against its body, and of the rider against its carrier, is taken into
    // account.
    const float ownOffset = _source.Object().Angle() - _own->SeenPose().Angle;
    const float riderOffset = _rider != nullptr ? _rider->SeenPose().Angle - _connected->SeenPose().Angle : 0;
    const float rest = Bounded(_source._rest->Angle * mirror - ownOffset + riderOffset);
    const float present = ToDegrees(_own->Handle().GetAngle() - ConnectedHandle().GetAngle()) - expectedTurn;
    // Bodies that stand 725 degrees apart with a rest angle of 10 get a reference of 730, so the
    // joint starts at -5 degrees instead of two turns away.
    return ToRadians(present + DeltaAngle(present, rest));
}

// Box2D measures B against A, so positive turns and travel are those of the own body relative to
// the connected one.
template <class Definition>
Definition SimJoint::FromConnectedToOwn() const {
    Definition definition;
    definition.bodyA = &ConnectedHandle();
    definition.bodyB = &_own->Handle();
    definition.localAnchorA = ConnectedAnchor();
    definition.localAnchorB = OwnAnchor();
    definition.referenceAngle = ReferenceAngle();
    return definition;
}

void SimJoint::Create(b2JointDef& definition) {
    definition.collideConnected = _source._collideConnected;
    _handle = _simulation.Solver.CreateJoint(&definition);
}

void SimJoint::MakeWeld() {
    auto weld = FromConnectedToOwn<b2WeldJointDef>();
    Create(weld);
}

void SimJoint::MakeHinge(const DrivenJoint& drive) {
    const Vec2 limits = Bounded(drive.Limits(), MaxExtent);
    auto hinge = FromConnectedToOwn<b2RevoluteJointDef>();
    // Aims for the middle of the limits. With limits of 0 to 350, a rest angle of 0 and bodies 300
    // degrees apart, the reference is 0 and the hinge starts at 300; without the 175 it would be
    // 360, and the hinge would start at -60, outside its limits.
    hinge.referenceAngle = ReferenceAngle((limits.X + limits.Y) / 2);
    hinge.enableLimit = drive.UsesLimits();
    hinge.lowerAngle = ToRadians(limits.X);
    hinge.upperAngle = ToRadians(limits.Y);
    Create(hinge);
}

void SimJoint::MakeSlider(const DrivenJoint& drive, float axisAngle) {
    const Vec2 limits = Bounded(drive.Limits(), MaxExtent);
    auto slider = FromConnectedToOwn<b2PrismaticJointDef>();
    // The axis is found in the own body's frame but Box2D wants it in that of A, the connected
    // body. At a reference of 90 degrees, (1, 0) becomes (0, 1).
    slider.localAxisA = b2Mul(b2Rot(slider.referenceAngle), OwnAxis(axisAngle));
    slider.enableLimit = drive.UsesLimits();
    slider.lowerTranslation = limits.X;
    slider.upperTranslation = limits.Y;
    Create(slider);
}

// The bodies are the other way round from the other joints: the own body is A, so the suspension
// axis turns with it and the connected body is the wheel.
void SimJoint::MakeWheel(const DrivenJoint& drive, float axisAngle, float frequency, float dampingRatio) {
    const Vec2 limits = Bounded(drive.Limits(), MaxExtent);
    b2WheelJointDef wheel;
    wheel.bodyA = &_own->Handle();
    wheel.bodyB = &ConnectedHandle();
    wheel.localAnchorA = OwnAnchor();
    wheel.localAnchorB = ConnectedAnchor();
    wheel.localAxisA = OwnAxis(axisAngle);
    wheel.enableLimit = drive.UsesLimits();
    wheel.lowerTranslation = limits.X;
    wheel.upperTranslation = limits.Y;
    // The stiffness is worked out from the masses at this moment: two bodies of mass 2 count as 1,
    // which at 1 Hz gives about 39.5. A later change of mass shifts the frequency until the next
    // rebuild.
    b2LinearStiffness(wheel.stiffness, wheel.damping, std::clamp(frequency, 0.0F, MaxFrequency),
                      NotNegative(dampingRatio), wheel.bodyA, wheel.bodyB);
    Create(wheel);
}

// Speed is in degrees per second for hinges and wheels, so 180 becomes about 3.14, but in units
// per second for a slider. Anything that is neither hinge nor wheel is taken for a slider, so a
// weld must not come here.
void SimJoint::SetMotor(bool isOn, JointMotor motor) {
    if (!IsHolding()) return;
    const float speed = Bounded(motor.Speed);
    const float maxForce = NotNegative(motor.MaxForce);
    const auto turn = [&](auto& joint) {
        joint.EnableMotor(isOn);
        joint.SetMotorSpeed(ToRadians(speed));
        joint.SetMaxMotorTorque(maxForce);
    };

    if (_handle->GetType() == e_revoluteJoint) {
        turn(static_cast<b2RevoluteJoint&>(*_handle));
    } else if (_handle->GetType() == e_wheelJoint) {
        turn(static_cast<b2WheelJoint&>(*_handle));
    } else {
        auto& slider = static_cast<b2PrismaticJoint&>(*_handle);
        slider.EnableMotor(isOn);
        slider.SetMotorSpeed(speed);
        slider.SetMaxMotorForce(maxForce);
    }
}

}  // namespace tarvelo::engine
