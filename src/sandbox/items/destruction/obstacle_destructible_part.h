#pragma once

#include "engine/core/component.h"

namespace tarvelo::engine {
class SpriteRenderer;
}

namespace tarvelo::sandbox {

/// Fades a broken prop, or a shard of one, and then removes it.
class ObstacleDestructiblePart : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Only the first call counts. Without a delay it takes its own.
    void Init(float customDelay = 0);

private:
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    float _fadeOutdelay = 4;
    float _fadeOutDuration = 0.5F;
    bool _started = false;
};

}  // namespace tarvelo::sandbox
