#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tarvelo::engine {
class ParticleSystem;
class RigidBody;
}  // namespace tarvelo::engine

namespace tarvelo::velkin {

/// A shot that flies straight at one speed until it meets something. It has no lifetime of its own.
class Projectile : public engine::Component {
public:
    static constexpr int RicochetLayer = 23;

    void Describe(engine::Fields& fields) override;

    /// `direction` is not normalised: the length scales the speed.
    void Launch(engine::Vec2 direction);
    void Disable();

    float Speed() const { return _speed; }
    engine::Vec2 LastVelocity;

protected:
    void OnFixedUpdate() override;
    void LookForward() const;

    engine::Ref<engine::RigidBody> _rigidbody;
    float _speed = 60;
    engine::Ref<engine::ParticleSystem> _trail;
    engine::Vec2 _direction;
    bool _isLaunched = false;
};

/// The runner's bullet: it glances off plates and ends on anything else.
class PlayerProjectile : public Projectile {
private:
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

    void Ricochet(const engine::Collision& collision);
};

/// The enemies' shot, a trigger area that ends only on something it can hit.
class BossProjectile : public Projectile {
private:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace tarvelo::velkin
