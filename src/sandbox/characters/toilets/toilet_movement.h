#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace tarvelo::engine {
class Fields;
class RigidBody;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

class EnvironmentDetector;
class ToiletAnimator;
class ToiletFlipper;
class ToiletWeapon;

/// Walks a toilet along the ground, and keeps the two ends of its patrol.
class ToiletMovement {
public:
    /// The three are its fellow members of the presenter.
    ToiletMovement(ToiletFlipper& flipper, ToiletAnimator& animator, const EnvironmentDetector& detector)
        : _flipper(flipper), _animator(animator), _detector(detector) {}

    void Describe(engine::Fields& fields);
    void Construct(engine::Ref<engine::RigidBody> rigidbody, engine::Ref<ToiletWeapon> weapon);

    /// One frame's walk. It does nothing in the air; at an obstacle it stops, and moves its patrol clear of that.
    void Move(engine::Vec2 destination);

    /// Only sets the velocity.
    void SetPosition(engine::Vec2 point) const;

    /// From where it is, to the right.
    void SetPatrolPoints();

    void SetFightMovementSpeed() { _currentSpeed = _fightMovementSpeed; }
    void SetPatrolSpeed() { _currentSpeed = _patrolSpeed; }

    engine::Vec2 CurrentPosition() const;

    /// Along the ground.
    float DistanceTo(engine::Vec2 point) const { return std::abs(point.X - CurrentPosition().X); }

    /// The left end and the right one.
    engine::Vec2 FirstPoint() const { return _firstPoint; }
    engine::Vec2 LastPoint() const { return _lastPoint; }
    float PatrolRange() const { return _patrolRange; }

    /// How far beyond its target it takes its stand after a hit.
    float MoveDistance() const { return _moveDistance; }

private:
    void MirrorPatrolPoints();

    float _patrolSpeed = 0;
    float _fightMovementSpeed = 0;
    float _moveDistance = 6;
    float _patrolRange = 6;

    ToiletFlipper& _flipper;
    ToiletAnimator& _animator;
    const EnvironmentDetector& _detector;
    engine::Ref<engine::RigidBody> _rigidbody;
    engine::Ref<ToiletWeapon> _weapon;
    float _currentSpeed = 0;
    engine::Vec2 _firstPoint;
    engine::Vec2 _lastPoint;
};

}  // namespace tarvelo::sandbox
