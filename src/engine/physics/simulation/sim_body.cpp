/*
 * Keeps a Box2D body in step with a game object's rigid body. Changes from outside are queued:
 * moves and new settings put the body on lists of the simulation, and FollowObject and Settle take
 * them in. BeginStep then hands velocity, targets and loads to the solver, EndStep reads the
 * result back and writes the object's pose, and Interpolate shifts only what is drawn. Flags tell
 * the body's own writes from moves by others. Angles are in degrees here and in radians in Box2D.
 */
#include "engine/physics/simulation/sim_body.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/simulation/runaway.h"
#include "engine/physics/simulation/safe_numbers.h"
#include "engine/physics/simulation/sim_collider.h"
#include "engine/physics/simulation/sim_joint.h"
#include "engine/physics/simulation/simulation.h"

namespace tarvelo::engine {
namespace {

constexpr float MinMass = 1e-3F;
constexpr float MinInertiaPerMass = 1e-4F;

// Box2D adds a body's own inertia to what it has about its origin or about a joint, and subtracts that again.
// A smaller share would be lost in the rounding.
constexpr float MinOwnInertiaShare = 1e-3F;

b2BodyType ToBox2D(BodyType type) {
    if (type == BodyType::Dynamic) return b2_dynamicBody;
    return type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

}  // namespace

SimBody::SimBody(Simulation& simulation, RigidBody& source) : _simulation(simulation), _source(source) {
    ReadPose();
    EndSweep();

    b2BodyDef definition;
    definition.type = ToBox2D(Type());
    definition.position = ToBox2D(_pose.Position);
    definition.angle = ToRadians(_pose.Angle);
    _handle = _simulation.Solver.CreateBody(&definition);

    _simulation.Bodies.Join(*this, _seat);
    _simulation.RetryIdleJoints();
    NoteMassShifted();
}

// Joints and colliders let go while the Box2D body still exists. Both loops count on the call to
// take its entry off the list.
SimBody::~SimBody() {
    while (!Joints.empty()) Joints.back()->Release();
    while (!Colliders.empty()) Colliders.back()->LoseBody();
    // Box2D destroys the joints still fixed to a body along with it, the rail among them.
    _simulation.Solver.DestroyBody(_handle);
    _source.Object().ClearDrawOffset();

    _simulation.Bodies.Leave(_seat);
    _simulation.MovedBodies.Leave(_movedSeat);
    _simulation.UnsettledBodies.Leave(_unsettledSeat);
    _simulation.DisplacedBodies.Leave(_displacedSeat);
}

bool SimBody::IsKeptApartFrom(const SimBody* other) const {
    return other != nullptr &&
           std::ranges::any_of(Joints, [&](const SimJoint* joint) { return joint->KeepsApart(*other); });
}

// Climbs through kinematic parents to the nearest dynamic body: a kinematic blade on a kinematic
// arm on a dynamic truck gives the truck. A static body on the way ends the search with null.
SimBody* SimBody::Carrier() const {
    const Ref<GameObject> parent = _source.Object().Parent();
    if (Type() != BodyType::Kinematic || !parent) return nullptr;
    SimBody* above = Of(parent->GetComponentInParent<RigidBody>());
    return above == nullptr || above->Type() == BodyType::Dynamic ? above : above->Carrier();
}

void SimBody::NoteMoved() {
    if (_isWritingPose) return;
    // For a body led by the solver, a move that comes while poses are being written is no news to
    // the glide or the joints. WritePose takes the body off this list again.
    if (_simulation.IsWritingPoses() && _isLedBySolver) return _simulation.DisplacedBodies.Join(*this, _displacedSeat);

    _glide.NoteMove();
    _simulation.MovedBodies.Join(*this, _movedSeat);
    if (_simulation.IsWritingPoses()) return;
    for (SimJoint* joint : Joints) joint->NoteBodyMoved(*this);
}

void SimBody::NoteNewParent() {
    RebuildJoints();
    _simulation.RetryIdleJoints();
}

void SimBody::NoteSettingsChanged() {
    NoteMassShifted();
    _handle->SetAwake(true);
}

void SimBody::NoteMassShifted() { _simulation.UnsettledBodies.Join(*this, _unsettledSeat); }

void SimBody::RebuildJoints() {
    for (SimJoint* joint : Joints) joint->NoteChanged();
}

void SimBody::NoteLever(float length) {
    if (length <= _longestLever) return;
    _longestLever = length;
    UpdateMass();
}

void SimBody::Refilter() {
    for (SimCollider* collider : Colliders) collider->Refilter();
}

void SimBody::AddLoad(Vec2 force, float torque) {
    _force = Bounded(_force + force);
    _torque = Bounded(_torque + torque);
}

void SimBody::AddImpulse(Vec2 impulse, float angularImpulse) {
    _source._velocity = Bounded(_source._velocity + impulse / Mass());
    if (angularImpulse != 0 && !IsRotationFrozen()) {
        // Settings or shapes may have changed since the inertia was worked out, so they are taken
        // in first. An angular impulse of 1 on mass 2 with 0.5 inertia per mass adds 1 radian,
        // about 57 degrees, per second.
        _simulation.Sync();
        const float gain = ToDegrees(angularImpulse / (Mass() * _inertiaPerMass));
        _source._angularVelocity = Bounded(_source._angularVelocity + gain);
    }
    NoteVelocityChanged();
}

Vec2 SimBody::CentreOfMass() {
    _simulation.Sync();
    return FromBox2D(_handle->GetWorldCenter());
}

void SimBody::RotateTo(float angle) {
    // A mirroring that is still to be taken in would discard the new angle along with the old.
    _simulation.Sync();
    _targetAngle = angle;
}

float SimBody::Mass() const { return std::clamp(_source._mass, MinMass, MaxQuantity); }

void SimBody::ReadPose() {
    _pose = _source.Object().WorldPose();
    _pose.Position = Bounded(_pose.Position, MaxCoordinate);
    if (!(std::abs(_pose.Angle) <= MaxQuantity)) _pose = Pose::From(_pose.Position, 0, _pose.Scale);
}

void SimBody::FollowObject() {
    const Pose before = _pose;
    ReadPose();

    const bool isMirrored = _pose.IsMirrored() != before.IsMirrored();
    if (isMirrored) {
        _targetAngle.reset();
        _glide.Interrupt();
    }
    if (_pose.Scale != before.Scale) RebuildJoints();

    // Whether a kinematic body jumps or glides there is decided by the next step.
    if (Type() == BodyType::Kinematic && !isMirrored) return UpdateColliderBounds();
    Jump();
}

void SimBody::Jump() {
    _handle->SetTransform(ToBox2D(_pose.Position), ToRadians(_pose.Angle));
    _handle->SetAwake(true);
    EndSweep();
    UpdateColliderBounds();

    for (SimJoint* joint : Joints) joint->NoteBodyJumped();
    // The rail is anchored where the centre of mass was; Settle builds it anew at the new place.
    if (_rail != nullptr) NoteMassShifted();
    if (Type() == BodyType::Static) {
        // Nothing else would wake what lies on it.
        for (SimCollider* collider : Colliders) collider->NoteReshaped();
    }
}

void SimBody::UpdateColliderBounds() {
    for (SimCollider* collider : Colliders) collider->FollowBody();
}

void SimBody::Settle() {
    // SetType and SetFixedRotation make Box2D recompute the mass from its fixtures when they
    // change something, so UpdateMass has to follow them. UpdateRail comes after that because it
    // anchors at the centre of mass.
    if (_handle->GetType() != ToBox2D(Type())) {
        _handle->SetType(ToBox2D(Type()));
        _glide.Interrupt();
        _isGliding = false;
        _simulation.RetryIdleJoints();
        Jump();
    }
    _handle->SetGravityScale(Bounded(_source._gravityScale));
    _handle->SetLinearDamping(NotNegative(_source._drag));
    _handle->SetAngularDamping(NotNegative(_source._angularDrag));
    _handle->SetBullet(_source._isContinuous);
    _handle->SetSleepingAllowed(_source._canSleep);
    _handle->SetFixedRotation(IsRotationFrozen());
    UpdateMass();
    UpdateRail();

    // Box2D changes the velocity whenever the centre of mass shifts.
    NoteVelocityChanged();
}

void SimBody::UpdateMass() {
    AreaMoments moments;
    for (const SimCollider* collider : Colliders) {
        if (!collider->IsTrigger()) collider->Outline().AddMomentsTo(moments);
    }

    Vec2 centre;
    if (moments.Area > 0) {
        const double x = moments.X / moments.Area;
        const double y = moments.Y / moments.Area;
        centre = {static_cast<float>(x), static_cast<float>(y)};
        // Takes the inertia from the origin to the centre: a disc of radius 1 at x = 2 has 4.5 per
        // mass about the origin, less 2 * 2, which leaves 0.5.
        _inertiaPerMass = static_cast<float>(moments.Polar / moments.Area - x * x - y * y);
    }
    if (_source._centreOfMass) centre = *_source._centreOfMass * _source.Object().Scale();
    const float lever = centre.Length() + _longestLever;
    _inertiaPerMass = std::max({_inertiaPerMass, MinInertiaPerMass, lever * lever * MinOwnInertiaShare});

    // Box2D expects the inertia about the body's origin, so the share of the centre's offset is
    // put back.
    const b2MassData mass{Mass(), ToBox2D(centre), Mass() * (_inertiaPerMass + centre.SquaredLength())};
    _handle->SetMassData(&mass);
}

void SimBody::UpdateRail() {
    // Goes before the type is looked at, so that a body that is no longer dynamic loses its rail.
    if (_rail != nullptr) _simulation.Solver.DestroyJoint(std::exchange(_rail, nullptr));

    const BodyConstraints& constraints = _source._constraints;
    if (Type() != BodyType::Dynamic) return;
    if (constraints.FreezeX && constraints.FreezeY) {
        b2RevoluteJointDef pin;
        pin.Initialize(&_simulation.WorldAnchor, _handle, _handle->GetWorldCenter());
        _rail = _simulation.Solver.CreateJoint(&pin);
    } else if (constraints.FreezeX || constraints.FreezeY) {
        // A wheel joint without a spring slides along its axis and leaves the turning free, where
        // a prismatic joint would lock it.
        b2WheelJointDef line;
        const b2Vec2 freeAxis = constraints.FreezeX ? b2Vec2(0, 1) : b2Vec2(1, 0);
        line.Initialize(&_simulation.WorldAnchor, _handle, _handle->GetWorldCenter(), freeAxis);
        _rail = _simulation.Solver.CreateJoint(&line);
    }
}

void SimBody::BeginStep(float seconds) {
    const bool hasTarget = _targetPosition || _targetAngle;
    _isLedBySolver = Type() == BodyType::Dynamic;
    if (Type() == BodyType::Kinematic) {
        _isLedBySolver = hasTarget || _source._velocity != Vec2{} || _source._angularVelocity != 0;
        FollowGlide(seconds);
    }
    // During a glide the flag is left alone, so the source's velocity is pushed once the glide is
    // over.
    if (!_isGliding && std::exchange(_isVelocityStale, false)) PushVelocity();
    if (hasTarget && _isLedBySolver) SteerToTargets(seconds);

    // Applying a load wakes the body, so a zero one is skipped, or a resting body could not stay
    // asleep.
    if (_force != Vec2{}) _handle->ApplyForceToCenter(ToBox2D(std::exchange(_force, {})), true);
    if (_torque != 0) _handle->ApplyTorque(std::exchange(_torque, 0), true);
}

void SimBody::PushVelocity() {
    _handle->SetLinearVelocity(ToBox2D(_source._velocity));
    _handle->SetAngularVelocity(IsRotationFrozen() ? 0 : ToRadians(_source._angularVelocity));
}

void SimBody::FollowGlide(float seconds) {
    // Has to be asked before Next, which clears the news.
    const bool hasMoved = _glide.HasNews();
    const std::optional<Glide::Motion> motion = _glide.Next(_pose, seconds);
    if (!motion || _isLedBySolver) {
        if (std::exchange(_isGliding, false) || hasMoved) {
            Jump();
            NoteVelocityChanged();
        }
        return;
    }

    // The transform's angle may wrap round, which the body's joints must not feel.
    const float angle = ToDegrees(_handle->GetAngle());
    _handle->SetTransform(ToBox2D(motion->Start), ToRadians(angle + DeltaAngle(angle, motion->StartAngle)));
    _handle->SetLinearVelocity(ToBox2D(motion->Velocity));
    _handle->SetAngularVelocity(ToRadians(motion->AngularVelocity));
    _isGliding = true;
}

void SimBody::SteerToTargets(float seconds) {
    // The solver will add gravity and take off drag, so both are allowed for.
    const bool isDynamic = Type() == BodyType::Dynamic;
    // Box2D divides the velocity by 1 + seconds * drag. To cover 1 in 0.02 seconds against a drag
    // of 2 takes 50 + 2 = 52, and 52 / 1.04 is 50 again.
    const auto rateAgainst = [&](float drag) { return 1 / seconds + (isDynamic ? drag : 0); };

    float turn = _handle->GetAngularVelocity() * seconds;
    if (_targetAngle && !IsRotationFrozen()) {
        turn = ToRadians(DeltaAngle(_pose.Angle, *_targetAngle));
        _handle->SetAngularVelocity(turn * rateAgainst(_handle->GetAngularDamping()));
    }
    if (_targetPosition) {
        // The target is for the body's origin, but the solver moves the centre of mass, so this is
        // where the centre has to be after the turn.
        const b2Vec2 centre =
            ToBox2D(*_targetPosition) + b2Mul(b2Rot(_handle->GetAngle() + turn), _handle->GetLocalCenter());
        const b2Vec2 fall = (isDynamic ? _handle->GetGravityScale() * seconds : 0) * _simulation.Solver.GetGravity();
        _handle->SetLinearVelocity(rateAgainst(_handle->GetLinearDamping()) * (centre - _handle->GetWorldCenter()) -
                                   fall);
    }
}

void SimBody::Recover() {
    // The pose is still the one from before the step, as EndStep overwrites it later. Wrapping the
    // angle undoes turns that have piled up.
    _pose.Angle = DeltaAngle(0, _pose.Angle);
    Jump();
    Halt(*_handle);
    // Halt changes the type, and with it the mass data, which Settle restores.
    NoteMassShifted();
}

void SimBody::EndStep() {
    if (HasRunAway(*_handle)) Recover();
    if (Type() == BodyType::Dynamic) {
        // The speed that took the body to its target is not its own, so it reads as zero
        // afterwards, and NoteVelocityChanged below has that zero pushed before the next step.
        _source._velocity = _targetPosition ? Vec2{} : FromBox2D(_handle->GetLinearVelocity());
        _source._angularVelocity = _targetAngle ? 0 : ToDegrees(_handle->GetAngularVelocity());
    }
    if (_targetPosition || _targetAngle) {
        _targetPosition.reset();
        _targetAngle.reset();
        NoteVelocityChanged();
    }

    _lastTravel = {};
    _lastTurn = 0;
    if (!_isLedBySolver) return;

    const b2Transform& placement = _handle->GetTransform();
    const Pose solved{
        FromBox2D(placement.p), ToDegrees(_handle->GetAngle()), _pose.Scale, {placement.q.c, placement.q.s}};
    if (solved.Position == _pose.Position && solved.Angle == _pose.Angle) return;

    _lastTravel = solved.Position - _pose.Position;
    _lastTurn = DeltaAngle(_pose.Angle, solved.Angle);
    _pose = solved;
    WritePose();
}

void SimBody::WritePose() {
    _simulation.DisplacedBodies.Leave(_displacedSeat);

    GameObject& object = _source.Object();
    // NoteMoved ignores this write, or the body would be queued as moved by others.
    _isWritingPose = true;
    Guarded(object, [&] { object.SetWorldPose(_pose.Position, _pose.Angle); });
    _isWritingPose = false;

    // An object tells of its next move only once its pose has been read.
    object.WorldPose();
    UpdateColliderBounds();
}

void SimBody::Interpolate(float lag) {
    if (_isLedBySolver && lag > 0) {
        // The lag is a share of the last step: a travel of (2, 0) at 0.25 is drawn 0.5 behind.
        _source.Object().SetDrawOffset(_lastTravel * -lag, _lastTurn * -lag);
    } else {
        _source.Object().ClearDrawOffset();
    }
}

}  // namespace tarvelo::engine
