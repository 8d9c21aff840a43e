#pragma once

#include <vector>

#include "sandbox/characters/health/damagable.h"
#include "sandbox/core/tarvelo_entity.h"

namespace tarvelo::sandbox {

class Stamp;
struct PickableWeaponData;

/// The striking part of a weapon, beside its collider. It marks whatever can be hurt that it meets fast enough,
/// or at any speed while the weapon is held.
class MeleeDamager : public TarveloEntity {
public:
    /// The catalogue entry of the weapon that it belongs to, for its damage.
    engine::Config<PickableWeaponData> PickableWeaponConfig;

    /// The mark that it leaves.
    engine::Config<DestructableData> DestructableConfig;

    /// Objects that its marks pass over.
    std::vector<engine::Ref<engine::GameObject>> ExclusionStamp;

    void Describe(engine::Fields& fields) override;

    void OnPickUp() { _hasPickeUp = true; }
    void OnThrowOut() { _hasPickeUp = false; }

protected:
    /// `velocity` is the squared speed of the impact.
    void Strike(const engine::Collider& other, engine::Vec2 point, float velocity);
    virtual void TryTakeDamage(IDamagable& damagable, engine::Vec2 point, float velocity);

    int Damage() const;
    void Mark(engine::Config<DestructableData> surface, engine::Vec2 point) const;

private:
    void OnCollisionEnter(const engine::Collision& collision) override;

    engine::Ref<Stamp> _stamp;
    float _minHitVelocity = 0;  // squared
    bool _damageble = true;

    bool _hasPickeUp = false;
};

/// Only dents, and takes no health, but a hard enough blow tears a body part off.
class BluntDamager : public MeleeDamager {
public:
    void Describe(engine::Fields& fields) override;

private:
    void TryTakeDamage(IDamagable& damagable, engine::Vec2 point, float velocity) override;

    float _velocityToCriticalDamage = 0;  // squared
};

/// Cuts. With `isCriticalDamage`, the body part in which its blade sticks comes off a moment later.
class BladeDamager : public MeleeDamager {
public:
    void Describe(engine::Fields& fields) override;

    /// The point has gone in, which is a hit although nothing solid has met.
    void OnBladeEnter(const engine::Collider& collider, engine::Vec2 point);
    void OnBladePierce(const engine::Collider& collider);

private:
    void TryTakeDamage(IDamagable& damagable, engine::Vec2 point, float velocity) override;

    bool _isCriticalDamage = true;
    float _criticalDamageDelay = 0;  // real seconds
    bool _stampDamage = false;       // notches props as well as flesh
};

}  // namespace tarvelo::sandbox
