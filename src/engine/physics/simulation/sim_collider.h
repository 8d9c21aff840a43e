#pragma once

#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation/placed_shape.h"

namespace tarvelo::engine {

class ColliderTree;
class SimBody;
class Simulation;
struct ColliderTouch;

/// A `Collider` while it is switched on: its shape in the frame of its body, its entry in the broad phase and, when
/// solid, its fixtures. Without a body its frame is the world's. Changes are taken in at the next `Sync`.
class SimCollider {
public:
    SimCollider(Simulation& simulation, Collider& source);
    SimCollider(const SimCollider&) = delete;
    SimCollider& operator=(const SimCollider&) = delete;
    ~SimCollider();

    static SimCollider& Of(b2Fixture& fixture);

    std::vector<ColliderTouch*> Touches;

    Collider& Source() const { return _source; }
    const Ref<RigidBody>& Owner() const { return _owner; }
    SimBody* Body() const { return _body; }
    bool IsTrigger() const { return _isTrigger; }
    bool IsStatic() const;
    const Shape& Outline() const { return _shape; }

    /// False while its body is not simulated or its shape is empty. What follows is only for one that is in the world.
    bool IsInWorld() const { return _tree != nullptr; }
    PlacedShape Placed() const;
    Vec2 Sweep() const;
    const Rect& SweptBounds() const { return _sweptBounds; }
    Rect LooseBounds() const;
    std::optional<Vec2> FirstContactPoint() const;

    /// Whether the joints, the layers and the ignored pairs allow it.
    bool MayTouch(const SimCollider& other) const;

    bool IsListeningFor(Hook hook) const {
        return _source.Object().HasHook(hook) || (_owner && _owner->Object().HasHook(hook));
    }

    void NoteMoved();
    void NoteReshaped();
    void NoteNewOwner();
    void Refilter();

    // For its body.
    void FollowBody();
    void LoseBody();

private:
    friend class Simulation;

    void Refresh();
    void FindOwner();
    Pose PoseInFrame() const;
    void Build(const Pose& pose);
    void CreateFixtures();
    void DestroyFixtures();
    void UpdateBounds();
    void LeaveWorld();
    void WakeNeighbours() const;
    b2Body& FixtureHolder() const;

    Simulation& _simulation;
    Collider& _source;
    Ref<RigidBody> _owner;
    SimBody* _body = nullptr;

    bool _isTrigger = false;
    Rect _sweptBounds;
    Shape _shape;
    Pose _builtPose;
    std::vector<b2Fixture*> _fixtures;
    ColliderTree* _tree = nullptr;
    int _treeEntry = 0;

    bool _needsOwner = true;
    bool _needsShape = true;
    RosterSeat _seat;
    RosterSeat _staleSeat;
    RosterSeat _roamingSeat;
};

}  // namespace tarvelo::engine
