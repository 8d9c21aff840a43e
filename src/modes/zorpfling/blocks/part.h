#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace tarvelo::engine {
class Collider;
class RigidBody;
class SpriteRenderer;
}  // namespace tarvelo::engine

namespace tarvelo::zorpfling {

/// A fragment of a block, hidden inside it until the block breaks; then it flies off and fades.
class Part : public engine::Component {
public:
    static constexpr int MaxRandomValue = 4;  // beyond the greatest push
    static constexpr int MinRandomValue = 1;
    static constexpr float OffsetX = 0.3F;  // of the push, sideways

    void Describe(engine::Fields& fields) override;

    /// Drawn at that height, its width kept.
    void SetFreezeSprite(float height);
    void AddForce(engine::Vec2 parentVelocity);

private:
    engine::Ref<engine::RigidBody> _rigidbody2D;
    engine::Ref<engine::Collider> _boxCollider2D;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Sprite _spriteFreeze;
    float _destroyDelay = 2;  // seconds of game time before it fades
};

}  // namespace tarvelo::zorpfling
