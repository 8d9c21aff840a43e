#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/layer_mask.h"
#include "engine/core/math.h"

namespace tarvelo::engine {
class AudioSource;
class RigidBody;
class SpriteRenderer;
}  // namespace tarvelo::engine

namespace tarvelo::pellix {

/// On a boss: where a knife sticks.
class HitPoint : public engine::Component {
public:
    engine::Ref<engine::GameObject> Point;

    void Describe(engine::Fields& fields) override;
};

/// Flies through the points of a path and then straight on. It is spent on an enemy, and sticks in walls and bosses.
class KnifeProjectile : public engine::Component {
public:
    engine::Event<> LastPointReached;
    engine::Event<> OnHitted;

    void Describe(engine::Fields& fields) override;
    /// Needs at least two points.
    void Construct(std::vector<engine::Vec2> path);

private:
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void FollowPath();
    void FlyOn();
    void TryHit(const engine::GameObject& target) const;
    void StickIn(engine::GameObject& target);

    engine::Ref<engine::RigidBody> _rigidbody;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Ref<engine::AudioSource> _stickSound;
    float _movementSpeed = 0.2F;
    engine::LayerMask _enemyLayer;
    engine::LayerMask _bossLayer;
    engine::LayerMask _environmentLayer;

    std::vector<engine::Vec2> _path;
    std::size_t _index = 0;
    bool _canMove = true;
    bool _reachedLastPoint = false;
};

}  // namespace tarvelo::pellix
