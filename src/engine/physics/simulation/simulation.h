#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/layer_mask.h"
#include "engine/physics/simulation/collider_tree.h"
#include "engine/physics/simulation/solid_contacts.h"
#include "engine/physics/simulation/touch_reports.h"
#include "engine/physics/simulation/trigger_pass.h"

namespace tarvelo::engine {

class SimBody;
class SimJoint;

/// The Box2D world, with all that stands between it and the components. No game code runs while the solver does.
///
/// Components only note their changes in the queues below. `Sync` takes them in before a step or a query, so a
/// change costs nothing until it matters, and many changes cost as much as one.
class Simulation {
public:
    static constexpr int VelocityIterations = 8;
    static constexpr int PositionIterations = 3;

    Simulation();

    b2World Solver;
    b2Body& Scenery;             // holds the colliders that have no body
    b2Body& WorldAnchor;         // holds the joints that have no connected body
    LayeredColliderTree Solids;  // by the layer of each collider's object
    LayeredColliderTree Triggers;
    TouchReports Reports;

    Roster<SimBody> Bodies;
    Roster<SimCollider> Colliders;
    Roster<SimJoint> Joints;

    Roster<SimBody> MovedBodies;
    Roster<SimBody> UnsettledBodies;  // their settings or their colliders have changed
    Roster<SimBody> DisplacedBodies;  // dragged off their solved pose when a body above them was given its own
    Roster<SimCollider> StaleColliders;
    Roster<SimCollider> RoamingColliders;  // their loose bounds have changed since the last trigger pass
    Roster<SimJoint> StaleJoints;

    bool LayersCollide(int first, int second) const { return _matrix.at(first).at(second); }
    void SetLayersCollide(int first, int second, bool doCollide);

    /// For when a body has appeared or changed, as joints may have been waiting for that.
    void RetryIdleJoints() { _mayHaveWorkForJoints = true; }
    bool IsWritingPoses() const { return _isWritingPoses; }

    void Sync() {
        // Queries come many to a frame, and most find nothing changed since the last.
        if (HasChanges()) TakeInChanges();
    }
    void Step(float seconds);
    void Interpolate();

private:
    bool HasChanges() const {
        return MovedBodies.Size() + StaleColliders.Size() + UnsettledBodies.Size() + StaleJoints.Size() > 0 ||
               _mayHaveWorkForJoints;
    }
    void TakeInChanges();
    void Solve(float seconds);
    void WritePoses();
    void FindTriggerPairs(SimCollider& collider);
    void BreakJoints();

    SolidContacts _solidContacts;
    TriggerPass _triggerPass;
    std::array<std::array<bool, LayerCount>, LayerCount> _matrix;
    std::vector<Ref<Joint>> _overloaded;
    std::optional<double> _fixedStepTime;  // of the last step, unless that was taken outside the fixed step
    bool _mayHaveWorkForJoints = false;
    bool _isWritingPoses = false;
    int _steps = 0;  // under way
};

}  // namespace tarvelo::engine
