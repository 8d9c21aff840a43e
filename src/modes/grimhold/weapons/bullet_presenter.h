/*
 * Splits a pooled bullet into a scene component and a plain object with the flight logic.
 * BulletPresenter holds the content fields and receives the trigger events, and it owns the
 * Bullet, which refers back to it for effects and coroutines. Shooters get only an IBullet from
 * the pool and call Launch on it; the bullet finds its own way back.
 */
#pragma once

#include <vector>

#include "engine/content/config.h"
#include "engine/content/template.h"
#include "modes/grimhold/scene/factory.h"
#include "shell/toolkit/coroutine_host.h"

namespace tarvelo::engine {
class Collider;
class RigidBody;
class TrailRenderer;
}  // namespace tarvelo::engine

namespace tarvelo::shell {
class ISetupOwnCollidersIgnore;
}

namespace tarvelo::grimhold {

struct BulletConfig {
    // Multiplies the whole line from start to aim point, so the impulse grows with the distance.
    float Speed = 0.15F;
    float ThrowPower = 1;
    // How many units one flight can hit. A boss ends the flight whatever this says, and so does
    // anything that is not a unit.
    int Pierce = 1;

    void Describe(engine::Fields& fields) {
        fields.Optional("Speed", Speed);
        fields.Optional("ThrowPower", ThrowPower);
        fields.Optional("Pierce", Pierce);
    }
};

class IBullet {
public:
    virtual ~IBullet() = default;
    virtual void Launch(engine::Vec2 start, engine::Vec2 aimPoint, float damage) = 0;
};

class BulletPresenter;

/// One pooled bullet's flight.
class Bullet : public IBullet {
public:
    Bullet(const BulletConfig& config, engine::RigidBody& rigidbody, engine::GameObject& container,
           engine::Ref<engine::GameObject> entityParent, engine::Ref<engine::TrailRenderer> trail,
           BulletPresenter& coroutine);

    void Launch(engine::Vec2 start, engine::Vec2 aimPoint, float damage) override;
    void OnHit(engine::Collider& other);
    bool IsPutAway() const { return _isPutAway; }

private:
    void Disable();
    engine::Routine PutAwayNextFrame();

    // Held by reference, like the presenter below, so both have to outlive the bullet; the
    // presenter sees to that by owning all three.
    const BulletConfig& _config;
    engine::Ref<engine::RigidBody> _rigidbody;
    // The parent while the bullet rests; _entityParent takes over from Launch until the flight
    // ends.
    engine::Ref<engine::GameObject> _container;
    engine::Ref<engine::GameObject> _entityParent;
    engine::Ref<engine::TrailRenderer> _trail;
    BulletPresenter& _coroutine;
    int _pierceCount;
    // True from the start, so a touch before the first Launch does nothing.
    bool _isPutAway = true;
    float Damage = 0;
};

class BulletPresenter : public shell::CoroutineHost<Entity<BulletType>> {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(engine::GameObject& container, engine::Ref<engine::GameObject> entityParent);

    // Valid only after Construct, which makes the Bullet; before that there is nothing to
    // dereference.
    IBullet& GetBullet() { return *_bullet; }
    engine::Ref<engine::Collider> SelfCollider() const { return _selfCollider; }
    void PlayEffect(const engine::Template<engine::GameObject>& effect, engine::Ref<engine::GameObject> parent);
    const engine::Template<engine::GameObject>& BulletDecal() const { return _bulletDecal; }
    const engine::Template<engine::GameObject>& BulletExplosion() const { return _bulletExplosion; }

private:
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Config<BulletConfig> _config;
    engine::Ref<engine::RigidBody> _rigidbody;
    engine::Template<engine::GameObject> _bulletDecal;
    engine::Template<engine::GameObject> _bulletExplosion;
    engine::Ref<engine::TrailRenderer> _trailRenderer;
    engine::Ref<engine::Collider> _selfCollider;
    std::unique_ptr<Bullet> _bullet;
};

/// The bullets of one firearm, made once. It never grows: with all of them in flight, a shot is skipped.
class BulletsPool {
public:
    BulletsPool(const engine::Template<BulletPresenter>& bullet, engine::GameObject& container,
                engine::Ref<engine::GameObject> entityParent, const std::vector<engine::Ref<engine::Collider>>& own,
                shell::ISetupOwnCollidersIgnore& collidersIgnore, int count);

    bool TryGetBullet(IBullet*& bullet);

private:
    std::vector<engine::Ref<BulletPresenter>> _bulletsPool;
};

}  // namespace tarvelo::grimhold
