#pragma once

#include "engine/render/sprite.h"
#include "modes/pellix/enemies/enemy.h"

namespace tarvelo::engine {
class SpriteRenderer;
}

namespace tarvelo::pellix {

class SpriteBlinker;

/// A man who collapses at the first hit on any of his `HittableBone`s.
class RagdollEnemy : public Enemy {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnGetHit() override;
    void OnDelayHit(float delay, engine::Vec2 velocity) override;

    engine::Ref<SpriteBlinker> _spriteBlinker;
    engine::Ref<engine::SpriteRenderer> _face;
    engine::Sprite _deadFace;
};

}  // namespace tarvelo::pellix
