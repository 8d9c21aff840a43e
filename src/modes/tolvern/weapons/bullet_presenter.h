#pragma once

#include "engine/content/config.h"
#include "engine/content/object_pool.h"
#include "engine/core/routine.h"
#include "modes/tolvern/scene/tolvern_kinds.h"
#include "shell/toolkit/coroutine_host.h"
#include "shell/toolkit/typed_entity.h"

namespace tarvelo::engine {
class Collider;
class ParticleSystem;
class RigidBody;
class TrailRenderer;
}  // namespace tarvelo::engine

namespace tarvelo::tolvern {

struct BulletConfig {
    float Speed = 0.2F;          // impulse for each unit from the muzzle to the target
    int Pierce = 1;              // enemies that one bullet can hurt
    float DecreaseMultiply = 1;  // damage lost in a second of flight

    void Describe(engine::Fields& fields);
};

class IBullet {
public:
    virtual ~IBullet() = default;
    virtual void Launch(engine::Vec2 start, engine::Vec2 direction, float damage) = 0;
};

/// The flight: one push toward the target, and damage that wanes with every step.
class Bullet : public engine::Tracked, public IBullet {
public:
    Bullet(const BulletConfig& config, engine::Ref<engine::RigidBody> rigidbody,
           engine::Ref<engine::GameObject> container, engine::Ref<engine::GameObject> entityParent,
           engine::Ref<engine::TrailRenderer> trail, shell::ICoroutine& coroutine);

    void Launch(engine::Vec2 start, engine::Vec2 direction, float damage) override;

    void Enable();
    void Move(engine::Vec2 start, engine::Vec2 target);
    void SetDirection(engine::Vec2 start, engine::Vec2 target);
    void LookAtDirection(engine::Vec2 target);
    void Disable();
    void SetDamage(float damage) { Damage = damage; }
    /// One enemy hit; true when the bullet is spent.
    bool OnCollided(bool disable);

    bool IsFlying() const { return _isFlying; }

    float Damage = 0;

private:
    engine::Routine Decay();
    engine::Routine PutAway();

    engine::Ref<engine::TrailRenderer> _trail;
    engine::Ref<engine::RigidBody> _rigidbody;
    const BulletConfig& _config;
    engine::Ref<engine::GameObject> _container;
    engine::Ref<engine::GameObject> _entityParent;
    shell::ICoroutine& _coroutine;
    int _pierceCount;
    engine::Ref<engine::Coroutine> _current;
    bool _isFlying = false;
};

/// A pooled bullet of the figure's gun.
class BulletPresenter : public shell::CoroutineHost<shell::typed::Entity<TolvernBulletType>> {
public:
    BulletPresenter();
    ~BulletPresenter() override;

    void Describe(engine::Fields& fields) override;
    void Construct(engine::Ref<engine::GameObject> container, engine::Ref<engine::GameObject> entityParent);

    engine::Ref<engine::Collider> SelfCollider() const { return _selfCollider; }
    tolvern::DamageType DamageType() const { return _damageType; }
    tolvern::Bullet& Bullet() const { return *_bullet; }

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void PlayHit(engine::Collider& other) const;

    engine::Config<BulletConfig> _config;
    engine::Ref<engine::RigidBody> _rigidbody;
    engine::ObjectPool _bulletExplosion;  // goes back by itself when it stops
    engine::Ref<engine::TrailRenderer> _trailRenderer;
    engine::Ref<engine::Collider> _selfCollider;
    tolvern::DamageType _damageType = tolvern::DamageType::None;
    std::unique_ptr<tolvern::Bullet> _bullet;
};

}  // namespace tarvelo::tolvern
