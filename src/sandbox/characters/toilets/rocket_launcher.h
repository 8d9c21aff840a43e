#pragma once

#include "engine/content/object_pool.h"
#include "sandbox/characters/toilets/toilet_weapon.h"

namespace tarvelo::engine {
class ParticleSystem;
}

namespace tarvelo::sandbox {

class PoolHub;

/// Fires one missile a shot, from its shoot point through its direction point: the further apart, the faster.
class RocketLauncher : public ToiletWeapon {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(engine::Ref<engine::Collider> selfCollision, engine::Ref<PoolHub> pool);

    sandbox::AttackType AttackType() const override { return AttackType::Missile; }
    void Shoot(float attackTime, engine::Vec2 direction) override;

private:
    engine::Ref<engine::GameObject> _shootPoint;
    engine::Ref<engine::GameObject> _shootDirection;
    engine::ObjectPool _bulletPool;
    engine::Ref<engine::ParticleSystem> _backBlast;

    engine::Ref<PoolHub> _pool;
};

}  // namespace tarvelo::sandbox
