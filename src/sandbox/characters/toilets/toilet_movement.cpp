/*
 * Walks a toilet by setting its body's velocity, and keeps the patrol ends that the conditions
 * read. Move turns the toilet and then either heads for the destination or, at an obstacle, lays a
 * new patrol and stops. Construct must run first, since the first patrol is measured from the
 * body's position.
 */
#include "sandbox/characters/toilets/toilet_movement.h"

#include "engine/content/fields.h"
#include "engine/physics/rigid_body.h"
#include "sandbox/characters/toilets/environment_detector.h"
#include "sandbox/characters/toilets/toilet_animator.h"
#include "sandbox/characters/toilets/toilet_flipper.h"
#include "sandbox/characters/toilets/toilet_weapon.h"

namespace tarvelo::sandbox {

using namespace engine;

void ToiletMovement::Describe(Fields& fields) {
    fields.Required("patrolSpeed", _patrolSpeed);
    fields.Required("fightMovementSpeed", _fightMovementSpeed);
    fields.Optional("moveDistance", _moveDistance);
    fields.Optional("patrolRange", _patrolRange);
}

void ToiletMovement::Construct(Ref<RigidBody> rigidbody, Ref<ToiletWeapon> weapon) {
    _rigidbody = rigidbody;
    _weapon = weapon;
    SetPatrolSpeed();
    SetPatrolPoints();
}

Vec2 ToiletMovement::CurrentPosition() const { return _rigidbody->Object().Position(); }

void ToiletMovement::Move(Vec2 destination) {
    if (!_detector.CheckGround()) return;

    _weapon->StopShooting();
    // This has to precede the obstacle branch, which reads the facing set here.
    _flipper.Flip(CurrentPosition() - destination);
    _animator.TryPlayWalk();
    if (!_detector.HasObstacle(destination)) return SetPosition(destination);

    // Facing right, the obstacle is on the right, so the patrol now ends here and stretches left:
    // at 10 with a range of 6 it runs from 4 to 10. Facing left it runs from 10 to 16.
    if (_flipper.FaceRight()) {
        MirrorPatrolPoints();
    } else {
        SetPatrolPoints();
    }
    // With its own position as the goal the heading is zero, and that stops it.
    SetPosition(CurrentPosition());
}

void ToiletMovement::SetPosition(Vec2 point) const {
    // Height is left out, and normalizing keeps the distance from affecting the speed.
    const Vec2 heading = Vec2{point.X - CurrentPosition().X, 0}.Normalized();
    _rigidbody->SetVelocity(heading * _currentSpeed * Time().Scale());
}

void ToiletMovement::SetPatrolPoints() {
    _firstPoint = CurrentPosition();
    _lastPoint = _firstPoint + Vec2{_patrolRange, 0};
}

void ToiletMovement::MirrorPatrolPoints() {
    _lastPoint = CurrentPosition();
    _firstPoint = _lastPoint - Vec2{_patrolRange, 0};
}

}  // namespace tarvelo::sandbox
