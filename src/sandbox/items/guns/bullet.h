#pragma once

#include <span>
#include <vector>

#include "engine/content/object_pool.h"
#include "sandbox/characters/health/damagable.h"

namespace tarvelo::engine {
class ParticleSystem;
class RigidBody;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

class PhysicleMaterialList;
class PoolHub;
class Stamp;

enum class BulletType { None, Pistol, Machinegun, TankShell, Laser, Elemental };

/// Marks the `IDamagable` of a vehicle. Solid bullets hurt it without leaving holes, and piercing ones pass it by.
class IVehicleArmour {
public:
    virtual ~IVehicleArmour() = default;
};

/// Flies straight along its own up axis. With a solid collider it is spent on the first thing that it hits; with a
/// trigger and `pierce` it goes through everything but the ground. Content starts from sandbox/items/bullets/solid.
class Bullet : public engine::Component {
public:
    /// Takes one from the pool, and launches it from the barrel along the barrel's up axis.
    static Bullet& Fire(PoolHub& poolHub, const engine::ObjectPool& pool, const engine::GameObject& barrel, int damage);

    /// The angle at which a bullet leaves that barrel, mirrored or not.
    static float AngleFrom(const engine::GameObject& barrel) { return barrel.Up().Angle() - 90; }

    void Describe(engine::Fields& fields) override;
    void Construct(PoolHub& poolHub);
    void SetupDamage(int damage) { _damage = damage; }

    /// It flies through these until it is despawned.
    void Spare(std::span<const engine::Ref<engine::Collider>> colliders);

    void Launch();
    void Despawn();

    /// An elemental bullet's loads.
    engine::Ref<PhysicleMaterialList> MaterialList() const { return _materialList; }

private:
    void OnStart() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void Strike(const engine::Collision& collision);
    void Wound(IDamagable& target);
    void Pierce(IDamagable& target);
    void ShowImpact(engine::Vec2 point) const;
    void ShakeIfShell() const;
    void SetSparing(bool isSparing) const;

    BulletType _bulletType = BulletType::None;
    DamageType _damageType = DamageType::Range;
    int _damage = 0;
    int _speed = 0;
    float _lifetime = 0;  // seconds of game time; 0 for no limit
    bool _pierce = false;
    bool _launchOnStart = false;  // for a gun that only makes a copy of it
    engine::Ref<engine::RigidBody> _rigidbody2D;
    engine::Config<DestructableData> _destructableData;
    engine::Ref<Stamp> _stamp;
    engine::ObjectPool _particlePool;
    engine::Ref<engine::ParticleSystem> _smoke;
    engine::Ref<PhysicleMaterialList> _materialList;

    engine::Ref<PoolHub> _poolHub;
    engine::Ref<engine::TimedCall> _expiry;
    std::vector<engine::Ref<engine::Collider>> _spared;
    bool _complete = false;
};

}  // namespace tarvelo::sandbox
