#pragma once

#include <optional>
#include <vector>

#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation/box2d.h"
#include "engine/physics/simulation/glide.h"

namespace tarvelo::engine {

class SimCollider;
class SimJoint;
class Simulation;

/// A `RigidBody` while it is simulated: keeps a Box2D body and the object's transform in step with each other.
/// The component's settings and velocities are the truth between steps.
class SimBody {
public:
    SimBody(Simulation& simulation, RigidBody& source);
    SimBody(const SimBody&) = delete;
    SimBody& operator=(const SimBody&) = delete;
    ~SimBody();

    /// Null for no body, and for one that is not simulated.
    static SimBody* Of(const Ref<RigidBody>& body) { return body ? body->_sim.get() : nullptr; }

    std::vector<SimCollider*> Colliders;
    std::vector<SimJoint*> Joints;

    b2Body& Handle() const { return *_handle; }
    BodyType Type() const { return _source._type; }

    /// The object's pose as last seen. A gliding body's `Handle` is a little ahead of it or behind it.
    const Pose& SeenPose() const { return _pose; }
    b2Transform Placement() const { return PlacementOf(_pose); }

    /// The way it has come since the last trigger pass, jumps aside.
    Vec2 Sweep() const { return _pose.Position - _sweepStart; }

    /// Whether a joint keeps the two from touching.
    bool IsKeptApartFrom(const SimBody* other) const;

    /// The dynamic body that this one rides on, if it is kinematic and under one.
    SimBody* Carrier() const;

    void NoteMoved();
    void NoteNewParent();
    void NoteSettingsChanged();
    void NoteMassShifted();
    void NoteVelocityChanged() { _isVelocityStale = true; }
    void NoteLever(float length);
    void RebuildJoints();
    void Refilter();

    void AddLoad(Vec2 force, float torque);
    void AddImpulse(Vec2 impulse, float angularImpulse);
    Vec2 CentreOfMass();
    void MoveTo(Vec2 position) { _targetPosition = position; }
    void RotateTo(float angle);

    /// Whether a dynamic body's spin in this step is only its way to a target angle.
    bool IsBeingTurned() const { return _targetAngle && Type() == BodyType::Dynamic; }

private:
    friend class Simulation;

    // Before the solver.
    void FollowObject();
    void Settle();
    void BeginStep(float seconds);

    // After it.
    void EndStep();
    void WritePose();
    void EndSweep() { _sweepStart = _pose.Position; }
    void Interpolate(float lag);

    /// Puts a body that has run away back where it was.
    void Recover();

    void ReadPose();
    void Jump();
    void UpdateColliderBounds();
    void UpdateMass();
    void UpdateRail();
    void PushVelocity();
    void SteerToTargets(float seconds);
    void FollowGlide(float seconds);
    bool IsRotationFrozen() const { return Type() == BodyType::Dynamic && _source._constraints.FreezeRotation; }
    float Mass() const;

    Simulation& _simulation;
    RigidBody& _source;
    b2Body* _handle;
    b2Joint* _rail = nullptr;  // holds the frozen axes

    Pose _pose;
    Vec2 _sweepStart;
    Vec2 _lastTravel;  // by the solver, in the last step
    float _lastTurn = 0;
    float _inertiaPerMass = 0.1F;
    float _longestLever = 0;  // that a joint has had on it

    Vec2 _force;
    float _torque = 0;
    std::optional<Vec2> _targetPosition;
    std::optional<float> _targetAngle;
    bool _isVelocityStale = true;

    bool _isLedBySolver = false;  // in this step; otherwise the transform leads
    bool _isGliding = false;
    bool _isWritingPose = false;
    Glide _glide;

    RosterSeat _seat;
    RosterSeat _movedSeat;
    RosterSeat _unsettledSeat;
    RosterSeat _displacedSeat;
};

}  // namespace tarvelo::engine
