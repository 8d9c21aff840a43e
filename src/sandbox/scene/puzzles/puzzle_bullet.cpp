/*
 * Keeps a bullet on a direction of its own and writes the velocity anew at each physics step, so
 * that contacts and other forces cannot bend its path for long. The state saved at the start of
 * the step lets a collision handler work from the flight as it was before the contact. A hit on a
 * person wounds and then either passes through or ends the bullet; a hit on anything else bounces
 * it or ends it. A bounce only requests a new direction, which the next step takes up.
 */
#include "sandbox/scene/puzzles/puzzle_bullet.h"

#include "engine/audio/mixer.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "sandbox/characters/character.h"
#include "sandbox/characters/health/damagable.h"
#include "sandbox/scene/puzzles/colliders_group.h"
#include "shell/effects/camera_shaker_common.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr float HitVolume = 2;

}  // namespace

void PuzzleBullet::Describe(Fields& fields) {
    fields.Optional("hitVelocity", _hitVelocity);
    fields.Required("rigidbody2D", _rigidbody2D);
    fields.Required("collider", _collider);
    fields.Optional("hitSound", _hitSound);
    fields.Optional("hitEffect", _hitEffect);
    fields.Optional("woundEffect", _woundEffect);
    fields.Optional("ricochet", _ricochet);
    fields.Optional("ricochetsAmount", _ricochetsAmount);
    fields.Optional("passThroughEnemy", _passThroughEnemy);
}

void PuzzleBullet::Shoot(Vec2 direction, float speed, float damage) {
    _currentDirection = direction.Normalized();
    _speed = speed;
    _damage = damage;
    _rigidbody2D->SetVelocity(direction * speed);
}

void PuzzleBullet::RecalculateVelocityToNewDirection(Vec2 direction) {
    _newDirection = direction.Normalized();
    _hasNewDirection = true;
}

void PuzzleBullet::OnFixedUpdate() {
    // Reads and clears the request in one go, so that each turn is applied once.
    if (std::exchange(_hasNewDirection, false)) _currentDirection = _newDirection;
    _lastVelocity = _currentDirection * _speed;
    _lastPosition = Object().Position();
    _rigidbody2D->SetVelocity(_lastVelocity);
    if (Object().Angle() != _currentDirection.Angle()) Object().SetAngle(_currentDirection.Angle());
}

void PuzzleBullet::OnCollisionEnter(const Collision& collision) {
    // One step can bring it against several parts of the same person.
    if (_collider->Ignores(collision.Other)) return;

    // Searched for upwards, since the collider that was hit may belong to a limb below the
    // character's own object.
    if (const Ref<Character> character = collision.OtherObject.GetComponentInParent<Character>()) {
        // The damage goes to the part that was hit, not to the character above it.
        Wound(collision.OtherObject);
        Strike(collision, _woundEffect);
        _passThroughEnemy ? PassThrough(*character) : Spend();
    } else {
        Strike(collision, _hitEffect);
        _ricochet ? Ricochet(collision.Normal) : Spend();
    }
}

void PuzzleBullet::Wound(GameObject& part) const {
    if (const Ref<IDamagable> flesh = part.GetComponent<IDamagable>()) {
        // The cast drops the fraction, so a damage of 12.9 counts as 12.
        flesh->ApplyDamage(static_cast<int>(_damage), Object(), true, DamageType::None, {});
    }
    if (const auto shaker = shell::CameraShakerCommon::Instance()) shaker->Shake();
}

void PuzzleBullet::Strike(const Collision& collision, const ObjectPool& effect) const {
    if (const Ref<RigidBody> body = collision.OtherBody; body && body->Type() == BodyType::Dynamic) {
        body->SetVelocity(body->Velocity() + _currentDirection * _hitVelocity);
    }
    Audio().PlayLoose(_hitSound, HitVolume);
    if (effect) effect.Take(collision.Point(), _currentDirection.Angle());
}

void PuzzleBullet::PassThrough(const Character& character) {
    if (const auto parts = character.Object().GetComponent<DisableCollision2dForCollidersGroup>()) {
        parts->AddCollider(*_collider);
    }

    // Back onto the line of its flight.
    const float flown = Dot(Object().Position() - _lastPosition, _currentDirection);
    // Only the distance along the flight is kept, without the solver's sideways push. Flying along
    // (1, 0) from (0, 0), a bullet pushed to (0.3, 0.1) has flown 0.3 and is put at (0.3, 0).
    Object().SetPosition(_lastPosition + _currentDirection * flown);
    _rigidbody2D->SetVelocity(_lastVelocity);
}

void PuzzleBullet::Ricochet(Vec2 normal) {
    // In a corner it meets both walls within one step.
    const Vec2 incoming = _hasNewDirection ? _newDirection : _lastVelocity.Normalized();
    // Turns only when it flies into the surface. A heading of (0.6, -0.8) on a floor with normal
    // (0, 1) gives a dot of -0.8 and becomes (0.6, 0.8). A wall with normal (-1, 0) in the same
    // step then makes it (-0.6, 0.8), but the same floor met again gives a positive dot and leaves
    // it alone.
    RecalculateVelocityToNewDirection(Dot(incoming, normal) < 0 ? Reflect(incoming, normal) : incoming);

    LogInfo("Old direction = ({:.2f}, {:.2f})", incoming.X, incoming.Y);
    LogInfo("Normal = ({:.2f}, {:.2f})", normal.X, normal.Y);
    LogInfo("New direction = ({:.2f}, {:.2f})", _newDirection.X, _newDirection.Y);
    // Counted down before the test: with an amount of 3, two surfaces turn the bullet and the
    // third ends it.
    if (--_ricochetsAmount <= 0) Spend();
}

void PuzzleBullet::Spend() {
    // Switched off at once, or it would go on hitting things until the end of the frame.
    Object().SetActive(false);
    Destroy(Object());
}

}  // namespace tarvelo::sandbox
