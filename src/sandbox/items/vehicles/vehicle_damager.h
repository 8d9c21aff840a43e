#pragma once

#include "engine/core/component.h"
#include "sandbox/characters/health/damagable.h"

namespace tarvelo::engine {
class RigidBody;
}

namespace tarvelo::sandbox {

class Stamp;

/// Hurts what the colliders of its object run into, by the square of the speed and without a cap. It cannot be hurt
/// itself, so it belongs on a child of the vehicle, where it does not hide the `VehicleHealthPart`.
class RammingDamager : public engine::Component, public IDamagable {
public:
    void Describe(engine::Fields& fields) override;

    engine::Config<sandbox::DestructableData> DestructableData() const override { return _destructableData; }
    void ApplyDamage(int /*value*/, engine::GameObject& /*from*/, bool /*force*/, DamageType /*type*/,
                     engine::Vec2 /*contact*/) override {}
    void CriticalDamage(bool /*crit*/) override {}

protected:
    /// Applies the damage, and then the mark that makes it count on flesh.
    void Ram(IDamagable& target, const engine::Collision& collision) const;
    void Mark(const IDamagable& target, engine::Vec2 point) const;

    engine::Vec2 _hitLimit;  // the squared speeds at which the damage is 0, and `_damageLimit`
    int _damageLimit = 0;
    float _minVelocity = 0;
    engine::Ref<Stamp> _stamp;
    engine::Config<sandbox::DestructableData> _destructableData;
};

/// Does no harm while the vehicle is slower than `minVelocity`, nor to what has been torn off a body.
class VehicleDamager : public RammingDamager {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnCollisionEnter(const engine::Collision& collision) override;

    engine::Ref<engine::RigidBody> _rigidbody2D;
};

/// Marks whatever it touches, and hurts once the squared speed of the impact is over `minVelocity`.
class TankDamager : public RammingDamager {
private:
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace tarvelo::sandbox
