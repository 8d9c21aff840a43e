#pragma once

#include "engine/content/object_pool.h"

namespace tarvelo::engine {
class RigidBody;
}

namespace tarvelo::sandbox {

class PoolHub;

/// Flies straight until it touches something, and hurts only that. Switched off, it goes back to its pool.
class Missile : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(int damage, engine::Ref<engine::Collider> selfCollision, engine::Ref<PoolHub> poolHub);

    /// The length of `direction` multiplies its speed.
    void Launch(engine::Vec2 direction);

private:
    void OnFixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDisable() override { engine::ObjectPool::Release(Object()); }

    bool PassesThrough(const engine::Collider& collider) const;

    engine::Ref<engine::RigidBody> _rigidbody;
    engine::ObjectPool _particlePool;
    float _speed = 0;

    int _damage = 0;
    engine::Ref<engine::Collider> _selfCollision;
    engine::Ref<PoolHub> _poolHub;
    engine::Vec2 _direction;
    bool _isLaunched = false;
};

}  // namespace tarvelo::sandbox
