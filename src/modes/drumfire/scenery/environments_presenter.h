#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/layer_mask.h"
#include "modes/drumfire/tanks/resource.h"

namespace tarvelo::engine {
class Collider;
class ParticleSystem;
class RigidBody;
class SpriteRenderer;
class StateAnimator;
}  // namespace tarvelo::engine

namespace tarvelo::drumfire {

class DestroyedPart;

/// A tree or a prop on the ground: it shakes when a tank or a shell touches it, a destructible one breaks when a
/// shell passes through, and it falls when the ground under it is dug away, to break a little later.
class EnvironmentsPresenter : public engine::Component {
public:
    static constexpr float DelayDestroy = 3;  // seconds of real time
    static constexpr float PartOffsetX = 0.3F;

    void Describe(engine::Fields& fields) override;

    void OnCollided();
    void Destroy();
    void CheckGround();
    void OnGroundHasDeleted();

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnFixedUpdate() override;

    engine::Ref<engine::RigidBody> _rigidbody;
    engine::Ref<engine::ParticleSystem> _leafsFX;
    engine::Ref<engine::Collider> _rigidCollider;
    engine::Ref<engine::Collider> _trigger;
    engine::Ref<engine::StateAnimator> _animator;
    std::vector<engine::Ref<DestroyedPart>> _destroyedParts;
    engine::Ref<engine::SpriteRenderer> _mainSprite;
    bool _destructible = false;
    engine::LayerMask _ground;
    engine::Ref<engine::GameObject> _groundCheckPoint;
    float _radius = 0.3F;
    bool _hasGround = true;
    bool _hasDestroyed = false;
};

/// A street lamp that falls, and stays whole, when its ground is dug away.
class LampPresenter : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void CheckGround();
    void OnGroundHasDeleted();

private:
    void OnFixedUpdate() override;

    engine::Ref<engine::RigidBody> _rigidbody;
    engine::Ref<engine::Collider> _rigidCollider;
    engine::LayerMask _ground;
    engine::Ref<engine::GameObject> _groundCheckPoint;
    float _radius = 0.3F;
    bool _destrucatble = true;
    bool _hasGround = true;
};

/// A roller that bursts in a blast, and again in every further one.
class FieldRoller : public engine::Component, public IDamagable {
public:
    void Describe(engine::Fields& fields) override;

    Resource* Health() override { return nullptr; }
    void TakeDamage(int value) override;
    void Die() override { Destroy(); }
    void Destroy();

private:
    engine::Ref<engine::RigidBody> _rigidbody;
    engine::Ref<engine::Collider> _rigidCollider;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Ref<engine::ParticleSystem> _partsFX;
};

}  // namespace tarvelo::drumfire
