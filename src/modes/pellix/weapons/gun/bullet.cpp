/*
 * Moves a bullet along a course that it keeps for itself, apart from what the physics does to its
 * body. Shoot and Ricochet set the course through SetCourse, and the collision handlers work from
 * _lastVelocity, since a contact may already have changed the body's speed. Die hands the bullet
 * to its weapon.
 */
#include "modes/pellix/weapons/gun/bullet.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "modes/pellix/sound/audio_facades.h"
#include "modes/pellix/weapons/character_weapon.h"
#include "modes/pellix/weapons/hittable.h"

namespace tarvelo::pellix {

using namespace engine;

namespace {

constexpr float SameVelocityTolerance = 1e-10F;  // squared

// True if the object carries nothing but built-in components.
bool IsPlainWall(const GameObject& object) {
    return std::ranges::all_of(object.GetComponents<Component>(),
                               [](const auto& part) { return part->Class().IsBuiltIn; });
}

}  // namespace

void Bullet::Describe(Fields& fields) {
    fields.Required("bulletSpeed", _bulletSpeed);
    fields.Required("maxHitCount", _maxHitCount);
    fields.Required("bulletLifeTime", _bulletLifeTime);
    fields.Required("sparks", _sparks);
}

void Bullet::Construct(CharacterWeapon& weapon, BulletAudioFacade& audioFacade) {
    _weapon = weapon;
    _audioFacade = audioFacade;
}

void Bullet::Initialize() { _rigidbody2D = Object().GetComponent<RigidBody>(); }

void Bullet::Activate() { Object().SetActive(true); }

void Bullet::Deactivate() {
    // A lifetime timer left running could end the bullet's next flight early.
    CancelInvoke();
    Object().SetActive(false);
}

void Bullet::Shoot(Vec2 origin, Vec2 direction) {
    _currentHitCount = 0;
    // The position comes first, because SetCourse records it as the start of the new course.
    Object().SetPosition(origin);
    SetCourse(direction * _bulletSpeed);
    Invoke(_bulletLifeTime, [this] { Die(); });
}

void Bullet::Die() {
    if (_weapon) _weapon->BulletDied(*this);
    CancelInvoke();
}

void Bullet::OnCollisionEnter(const Collision& collision) {
    const Ref<IHittable> target = collision.OtherObject.GetComponent<IHittable>();
    if (target) target->GetHit(_lastVelocity);

    if (target && !target->IsRicocheting()) {
        FlyOn();
    } else {
        Ricochet(collision);
    }
    // Counted last, as this may end in Die and give the bullet back.
    IncreaseHitCount(target ? target->DurabilityDecreaseCount() : 1);
}

void Bullet::OnCollisionStay(const Collision& /*collision*/) { _rigidbody2D->SetVelocity(_lastVelocity); }

void Bullet::SetCourse(Vec2 velocity) {
    _lastTurn = Object().Position();
    _lastVelocity = velocity;
    _rigidbody2D->SetVelocity(velocity);
    Object().SetAngle(velocity.Angle());
}

void Bullet::FlyOn() const {
    const Vec2 direction = _lastVelocity.Normalized();
    // Drops any sideways push by projecting onto the course: from a turn at (0, 0) heading (1, 0),
    // a bullet at (5, 0.3) goes back to (5, 0).
    Object().SetPosition(_lastTurn + direction * Dot(Object().Position() - _lastTurn, direction));
    _rigidbody2D->SetVelocity(_lastVelocity);
}

void Bullet::Ricochet(const Collision& collision) {
    const Vec2 mirrored = Reflect(_lastVelocity, collision.Normal);
    // A course along the surface mirrors to itself: (10, 0) against the normal (0, 1) stays (10,
    // 0). Such a bullet is sent straight back instead.
    if ((mirrored - _lastVelocity).SquaredLength() < SameVelocityTolerance) {
        SetCourse(-_lastVelocity);
    } else {
        // At the seam of two walls, the second must not turn it back in.
        const bool isLeaving = Dot(_lastVelocity, collision.Normal) > 0;
        SetCourse(isLeaving ? _lastVelocity : mirrored);
    }

    _sparks.Take(collision.Point(), collision.Normal.Angle());
    _audioFacade->PlayReflection();
    if (IsPlainWall(collision.OtherObject)) _audioFacade->PlayRicochet();
}

void Bullet::IncreaseHitCount(int hits) {
    _currentHitCount += hits;
    // One target can cost several hits and overshoot the limit: with a maximum of 3, going from 2
    // to 4 ends the bullet too.
    if (_currentHitCount >= _maxHitCount) Die();
}

}  // namespace tarvelo::pellix
