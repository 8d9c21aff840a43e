/*
 * Runs the physics step and takes in the changes queued since the last one. Step solves, writes
 * the poses back, turns contacts and trigger overlaps into reports, and only then delivers them to
 * handlers. Joints that gave way during the solve wait in a list until that delivery is done.
 * Colliders and bodies are brought up to date before joints, and poses are written before triggers
 * are looked for.
 */
#include "engine/physics/simulation/simulation.h"

#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/physics/simulation/runaway.h"
#include "engine/physics/simulation/sim_body.h"
#include "engine/physics/simulation/sim_collider.h"
#include "engine/physics/simulation/sim_joint.h"
#include "engine/physics/simulation/work_queue.h"

namespace tarvelo::engine {
namespace {

b2Body& CreateStaticBody(b2World& world) {
    const b2BodyDef definition;
    return *world.CreateBody(&definition);
}

}  // namespace

// Solver makes both static bodies, so it must stay declared before them in the class: members are
// initialised in that order.
Simulation::Simulation()
    : Solver(b2Vec2(0, 0)), Scenery(CreateStaticBody(Solver)), WorldAnchor(CreateStaticBody(Solver)) {
    Solver.SetContactFilter(&_solidContacts);
    Solver.SetContactListener(&_solidContacts);
    for (auto& row : _matrix) row.fill(true);
}

void Simulation::SetLayersCollide(int first, int second, bool doCollide) {
    if (LayersCollide(first, second) == doCollide) return;
    // The check above reads through `at`, so a layer out of range throws before these unchecked
    // writes. Both mirrored cells are set, so the order of the two layers makes no difference.
    _matrix[first][second] = _matrix[second][first] = doCollide;

    Colliders.ForEach([&](SimCollider& collider) {
        const int layer = collider.Source().Object().Layer();
        if (layer == first || layer == second) collider.Refilter();
    });
}

void Simulation::TakeInChanges() {
    Drain(MovedBodies, &SimBody::_movedSeat, &SimBody::FollowObject);
    // Either drain may put work into the other's queue, so the two alternate until both are empty.
    while (StaleColliders.Size() + UnsettledBodies.Size() > 0) {
        Drain(StaleColliders, &SimCollider::_staleSeat, &SimCollider::Refresh);
        Drain(UnsettledBodies, &SimBody::_unsettledSeat, &SimBody::Settle);
    }
    if (std::exchange(_mayHaveWorkForJoints, false)) {
        Joints.ForEach([](SimJoint& joint) {
            if (!joint.IsHolding()) joint.NoteChanged();
        });
    }
    Drain(StaleJoints, &SimJoint::_staleSeat, &SimJoint::Rebuild);
}

void Simulation::Step(float seconds) {
    // `_steps` also covers the handlers of joint breaks, which run after the delivery has ended.
    if (_steps > 0 || Reports.IsDelivering()) throw std::logic_error("a contact handler cannot step the physics");
    const ScopedCount stepping(_steps);

    Solve(seconds);
    WritePoses();
    _solidContacts.Report(Reports);

    // Kinematic bodies under the solved ones have moved too.
    Sync();
    Drain(RoamingColliders, &SimCollider::_roamingSeat, [this](SimCollider& collider) { FindTriggerPairs(collider); });
    _triggerPass.Report(Reports);
    Bodies.ForEach([](SimBody& body) { body.EndSweep(); });

    // Only steps at the fixed rate are smoothed between. A step taken outside it clears the time,
    // and Interpolate then gets a lag of 0, which shows the new poses at once.
    if (Time().IsInFixedStep()) {
        _fixedStepTime = Time().Now();
    } else if (std::exchange(_fixedStepTime, std::nullopt)) {
        Interpolate();
    }
    Reports.Deliver();
    BreakJoints();
}

void Simulation::Solve(float seconds) {
    Sync();
    Bodies.ForEach([&](SimBody& body) { body.BeginStep(seconds); });
    Sync();
    Joints.ForEach([&](SimJoint& joint) {
        if (!joint.CheckStretch()) _overloaded.emplace_back(joint._source);
    });

    // After a change of type or of filter, Box2D would leave a body without its contacts for one step.
    const_cast<b2ContactManager&>(Solver.GetContactManager()).FindNewContacts();
    // SolidContacts switches this off when it meets a runaway, so each step has to switch it on
    // again.
    Solver.SetContinuousPhysics(true);
    Solver.Step(seconds, VelocityIterations, PositionIterations);

    for (b2Body* ground : {&Scenery, &WorldAnchor}) {
        if (!HasRunAway(*ground)) continue;
        ground->SetTransform({0, 0}, 0);
        Halt(*ground);
    }

    Joints.ForEach([&](SimJoint& joint) {
        if (joint.IsOverloaded(seconds)) _overloaded.emplace_back(joint._source);
    });
}

void Simulation::WritePoses() {
    _isWritingPoses = true;
    Bodies.ForEach([](SimBody& body) { body.EndStep(); });
    Drain(DisplacedBodies, &SimBody::_displacedSeat, &SimBody::WritePose);
    _isWritingPoses = false;
}

void Simulation::FindTriggerPairs(SimCollider& collider) {
    const auto watch = [&](SimCollider& other) {
        if (&other != &collider) _triggerPass.Watch(collider, other);
    };
    // A solid looks only for triggers, a trigger for both kinds. Two roaming triggers find each
    // other twice, but FindOrAdd returns the pair they already have.
    Triggers.ForEachIn(collider.LooseBounds(), LayerMask::All(), watch);
    if (collider.IsTrigger()) Solids.ForEachIn(collider.LooseBounds(), LayerMask::All(), watch);
}

void Simulation::BreakJoints() {
    for (const Ref<Joint>& overloaded : _overloaded) {
        Joint* joint = overloaded.Get();
        // A handler may have destroyed the joint since it was listed.
        if (joint == nullptr) continue;
        joint->SetEnabled(false);
        DestroyComponent(overloaded);
        joint->Object().Notify(Hook::JointBreak, [joint](Component& listener) { listener.OnJointBreak(*joint); });
    }
    _overloaded.clear();
}

void Simulation::Interpolate() {
    // Also keeps kinematic bodies telling of their moves in frames that have no step.
    Sync();

    const double sinceStep = _fixedStepTime ? Time().Now() - *_fixedStepTime : Clock::FixedDelta;
    // Half a FixedDelta after the step the lag is 0.5; from a whole FixedDelta on it stays 0.
    const float lag = 1 - Clamp01(static_cast<float>(sinceStep) / Clock::FixedDelta);
    Bodies.ForEach([&](SimBody& body) { body.Interpolate(lag); });
}

}  // namespace tarvelo::engine
