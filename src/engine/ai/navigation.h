#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/roster.h"

namespace tarvelo::engine {

class RigidBody;

/// A stretch of way that agents can take: from its object to `end`, which is local to it. Only an active one
/// counts, so that the ways on an object that is switched off drop out with it. Stretches that meet, or of which
/// one ends on the other, are joined.
class NavSegment : public Component {
public:
    void Describe(Fields& fields) override;

    Vec2 Start() const;
    Vec2 End() const;

private:
    friend class NavAgent;
    void OnEnable() override;
    void OnDisable() override;

    Vec2 _end;
    RosterSeat _seat;
};

/// Steers the body on its object along the nearest way to its destination, by setting its velocity each step.
/// Whatever stands in the way stops it. Placing the object moves the agent, which goes on from there. Disabled,
/// it leaves the body alone.
///
/// Fields: `speed` (its most, in units a second), `stoppingDistance`.
class NavAgent : public Component {
public:
    void Describe(Fields& fields) override;

    std::optional<Vec2> Destination() const { return _destination; }
    void SetDestination(Vec2 destination) { _destination = destination; }
    void ResetPath() { _destination.reset(); }

    float MaxSpeed() const { return _speed; }
    void SetMaxSpeed(float speed) { _speed = std::max(speed, 0.0F); }

    /// Of unit length while it has a way to go; zero at its destination, without one, or when off.
    Vec2 Direction() const { return IsActiveAndEnabled() ? _direction : Vec2{}; }

    /// Plans from where the object stands now. For the engine, and for tests.
    Vec2 Plan();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFixedUpdate() override;

    float _speed = 2;
    float _stoppingDistance = 0.1F;
    std::optional<Vec2> _destination;
    Vec2 _direction;
    Ref<RigidBody> _body;
};

}  // namespace tarvelo::engine
