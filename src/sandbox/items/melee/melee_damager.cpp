/*
 * Turns impacts into marks, damage and torn-off parts. Solid collisions and blade entries both end
 * in Strike, which filters them by squared speed and passes them to the virtual TryTakeDamage,
 * where each kind of damager decides what a hit does. Mark then leaves the stamp. A pierce takes
 * its own path, past Strike, and acts after a delay.
 */
#include "sandbox/items/melee/melee_damager.h"

#include "engine/animation/tweens.h"
#include "engine/content/content_library.h"
#include "engine/content/fields.h"
#include "engine/physics/collision.h"
#include "sandbox/characters/health/health_part.h"
#include "sandbox/items/destruction/destructable_data.h"
#include "sandbox/items/destruction/stamp.h"
#include "sandbox/scene/library/weapon_data.h"
#include "sandbox/scene/touch/drag_service.h"

namespace tarvelo::sandbox {

using namespace engine;

void MeleeDamager::Describe(Fields& fields) {
    fields.Optional("pickableWeaponConfig", PickableWeaponConfig);
    fields.Required("destructableConfig", DestructableConfig);
    fields.Required("stamp", _stamp);
    fields.Optional("minHitVelocity", _minHitVelocity);
    fields.Optional("damageble", _damageble);
}

int MeleeDamager::Damage() const { return PickableWeaponConfig->Damage; }

void MeleeDamager::OnCollisionEnter(const Collision& collision) {
    Strike(collision.Other, collision.Point(), collision.RelativeVelocity.SquaredLength());
}

void MeleeDamager::Strike(const Collider& other, Vec2 point, float velocity) {
    // Both speeds are squared, so a limit of 9 stands for a speed of 3, and an impact at exactly
    // that speed is dropped. A held weapon skips the speed test, but not _damageble.
    if (!_damageble || (velocity <= _minHitVelocity && !_hasPickeUp)) return;
    if (const auto damagable = Touched<IDamagable>(other)) TryTakeDamage(*damagable, point, velocity);
}

void MeleeDamager::TryTakeDamage(IDamagable& damagable, Vec2 point, float /*velocity*/) {
    Mark(damagable.DestructableData(), point);
}

void MeleeDamager::Mark(Config<DestructableData> surface, Vec2 point) const {
    _stamp->Execute(DestructableConfig, surface, point, std::nullopt, ExclusionStamp);
}

void BluntDamager::Describe(Fields& fields) {
    MeleeDamager::Describe(fields);
    fields.Required("velocityToCriticalDamage", _velocityToCriticalDamage);
}

void BluntDamager::TryTakeDamage(IDamagable& damagable, Vec2 point, float velocity) {
    MeleeDamager::TryTakeDamage(damagable, point, velocity);
    // This limit is squared too, but inclusive: with 25, a blow at speed 5 is enough.
    if (velocity >= _velocityToCriticalDamage) damagable.CriticalDamage(false);
}

void BladeDamager::Describe(Fields& fields) {
    MeleeDamager::Describe(fields);
    fields.Optional("isCriticalDamage", _isCriticalDamage);
    fields.Optional("criticalDamageDelay", _criticalDamageDelay);
    fields.Optional("stampDamage", _stampDamage);
}

void BladeDamager::TryTakeDamage(IDamagable& damagable, Vec2 point, float velocity) {
    damagable.ApplyDamage(Damage(), Object(), false, DamageType::Melee, point);
    // The pointer form of the cast gives null for anything but a body part, so props lose health
    // here but stay unmarked unless _stampDamage is set.
    const bool isFlesh = dynamic_cast<HealthPart*>(&damagable) != nullptr;
    if (isFlesh || _stampDamage) MeleeDamager::TryTakeDamage(damagable, point, velocity);
}

void BladeDamager::OnBladeEnter(const Collider& collider, Vec2 point) {
    // A trigger brings no Collision with a relative velocity, so it is worked out from the two
    // bodies, and both must exist.
    const Vec2 velocity = Object().GetComponentInParent<RigidBody>()->Velocity() - collider.Body()->Velocity();
    Strike(collider, point, velocity.SquaredLength());
}

void BladeDamager::OnBladePierce(const Collider& collider) {
    const auto pierced = collider.Object().GetComponent<IDamagable>();
    if (!_isCriticalDamage || !pierced) return;
    // The call holds the target and not this damager. The target is tested again when the delay is
    // over, as it may be gone by then.
    Tweens().DelayedCall(_criticalDamageDelay, [pierced] {
        if (pierced) pierced->CriticalDamage(false);
    });
}

}  // namespace tarvelo::sandbox
