#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/content/object_pool.h"
#include "engine/core/component.h"

namespace tarvelo::engine {
class RigidBody;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

class Character;

/// Flies straight and at an even speed until it hits something. It may bounce off things, or go through people.
/// Nothing else ends it, so a puzzle must be walled in.
class PuzzleBullet : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Shoot(engine::Vec2 direction, float speed, float damage);

    /// Takes effect at the next physics step.
    void RecalculateVelocityToNewDirection(engine::Vec2 direction);

    engine::Collider& Collider() const { return *_collider; }

private:
    void OnFixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void Wound(engine::GameObject& part) const;
    void Strike(const engine::Collision& collision, const engine::ObjectPool& effect) const;
    void PassThrough(const Character& character);
    void Ricochet(engine::Vec2 normal);
    void Spend();

    float _hitVelocity = 0.2F;  // added to whatever it hits, however heavy
    engine::Ref<engine::RigidBody> _rigidbody2D;
    engine::Ref<engine::Collider> _collider;
    engine::AudioClip _hitSound;
    engine::ObjectPool _hitEffect;
    engine::ObjectPool _woundEffect;
    bool _ricochet = false;
    int _ricochetsAmount = 0;  // the surfaces it meets, with the one that stops it
    bool _passThroughEnemy = false;

    float _speed = 0;
    float _damage = 0;
    engine::Vec2 _currentDirection;
    engine::Vec2 _newDirection;
    bool _hasNewDirection = false;

    // From before the step, in which the solver may have turned it aside.
    engine::Vec2 _lastVelocity;
    engine::Vec2 _lastPosition;
};

/// Marks a bullet that bounces.
class PuzzleRicochetBullet : public engine::Component {};

}  // namespace tarvelo::sandbox
