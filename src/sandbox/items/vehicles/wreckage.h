#pragma once

#include "engine/core/component.h"

namespace tarvelo::engine {
class ParticleSystem;
class RigidBody;
class SpriteRenderer;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

/// Destroys the sprite's object after that many seconds, and fades the sprite during the last one.
void FadeAway(engine::SpriteRenderer& sprite, float life);

/// A piece that waits unseen inside a vehicle, with its body, collider and sprite switched off, until that breaks.
class DamagedPart : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Throws it up and a little to the right. It trails smoke, and fades after `destroyDelay`.
    void AddForce(engine::Vec2 parentVelocity);

private:
    engine::Ref<engine::RigidBody> _rigidbody2D;
    engine::Ref<engine::Collider> _boxCollider2D;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Ref<engine::ParticleSystem> _smoke;
    int _minRandomValue = 3;
    int _maxRandomValue = 6;  // not included
    float _spin = 0;          // degrees a second, at most and either way
    float _destroyDelay = 2;
};

}  // namespace tarvelo::sandbox
