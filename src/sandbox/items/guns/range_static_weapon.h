#pragma once

#include "engine/content/object_pool.h"
#include "sandbox/items/weapons/static_weapon.h"

namespace tarvelo::engine {
class ParticleSystem;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

class Bullet;

/// A mounted gun, which fires pooled bullets for as long as it attacks.
class RangeStaticWeapon : public StaticWeapon {
public:
    engine::Event<Bullet&> Fired;

    void Describe(engine::Fields& fields) override;

    void StartAttack() override;
    void StopAttack() override { StopCoroutine(_autoShootRoutine); }

    bool IsAttack() const { return static_cast<bool>(_autoShootRoutine); }

private:
    engine::Routine AutoShoot();
    void Shoot() const;

    engine::ObjectPool _bulletPool;
    engine::Ref<engine::GameObject> _gunBarrel;  // its up axis is the line of fire
    engine::Ref<engine::ParticleSystem> _shoot;
    float _fireDelay = 0;

    engine::Ref<engine::Coroutine> _autoShootRoutine;
};

}  // namespace tarvelo::sandbox
