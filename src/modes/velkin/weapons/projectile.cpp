/*
 * Moves shots at a constant velocity and decides what ends them. Launch fixes LastVelocity, and
 * each physics step writes it back to the body, so contacts and other forces do not bend the path.
 * Only a ricochet changes it afterwards. A hit passes that velocity to the target and deactivates
 * the object instead of destroying it.
 */
#include "modes/velkin/weapons/projectile.h"

#include <cmath>

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "modes/velkin/player/base_character.h"

namespace tarvelo::velkin {

using namespace engine;

namespace {

// Equals a difference of 1e-5 in velocity.
constexpr float SameVelocityTolerance = 1e-10F;  // squared

}  // namespace

void Projectile::Describe(Fields& fields) {
    fields.Required("rigidbody", _rigidbody);
    fields.Optional("speed", _speed);
    fields.Optional("trail", _trail);
}

void Projectile::Launch(Vec2 direction) {
    _direction = direction;
    _isLaunched = true;
    // At speed 60, a direction of length 0.5 flies at 30 and one of length 2 at 120.
    LastVelocity = direction * _speed;
    _rigidbody->SetVelocity(LastVelocity);
    LookForward();
}

void Projectile::Disable() { Object().SetActive(false); }

void Projectile::OnFixedUpdate() {
    if (!_isLaunched) return;
    _rigidbody->SetVelocity(LastVelocity);
    LookForward();
}

void Projectile::LookForward() const {
    const Vec2 velocity = _rigidbody->Velocity();
    // A zero velocity has no heading, so the last angle stays. A velocity of (0, 60) gives 90
    // degrees.
    if (velocity.SquaredLength() > 0) Object().SetAngle(ToDegrees(std::atan2(velocity.Y, velocity.X)));
}

void PlayerProjectile::OnCollisionEnter(const Collision& collision) {
    // One physics step can report several contacts; after the first has disabled the bullet, the
    // rest are ignored.
    if (!Object().IsActive()) return;
    if (collision.OtherObject.Layer() == RicochetLayer) return Ricochet(collision);
    if (const Ref<IHittable> target = collision.OtherObject.GetComponent<IHittable>()) target->GetHit(LastVelocity);
    Disable();
}

// Lasting contact would slow or turn the body, so the intended velocity is put back.
void PlayerProjectile::OnCollisionStay(const Collision& /*collision*/) { _rigidbody->SetVelocity(LastVelocity); }

void PlayerProjectile::Ricochet(const Collision& collision) {
    // Mirrors the stored velocity, because the collision may already have altered the body's own.
    const Vec2 mirrored = Reflect(LastVelocity, collision.Normal);
    // Flight parallel to the surface is unchanged by mirroring, and the bullet is then sent
    // straight back. With normal (0, 1), (60, 0) mirrors to itself and becomes (-60, 0), while
    // (60, -60) becomes (60, 60).
    LastVelocity = (mirrored - LastVelocity).SquaredLength() < SameVelocityTolerance ? -LastVelocity : mirrored;
    _rigidbody->SetVelocity(LastVelocity);
    LookForward();
}

void PlayerProjectile::OnTriggerEnter(Collider& other) {
    if (!Object().IsActive()) return;
    const Ref<IHittable> target = other.Object().GetComponent<IHittable>();
    // Trigger areas without a hittable component are flown through.
    if (!target) return;
    target->GetHit(LastVelocity);
    Disable();
}

void BossProjectile::OnTriggerEnter(Collider& other) {
    if (!Object().IsActive()) return;
    const Ref<IHittable> target = other.Object().GetComponent<IHittable>();
    if (!target) return;
    target->GetHit(LastVelocity);
    Disable();
}

}  // namespace tarvelo::velkin
