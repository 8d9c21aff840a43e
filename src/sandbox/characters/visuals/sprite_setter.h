#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace tarvelo::engine {
class SpriteRenderer;
}

namespace tarvelo::sandbox {

/// Gives a sprite another picture a second after the start. A carvable one takes its outline too.
class SpriteSetter : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnStart() override;

    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Sprite _sprite;
};

}  // namespace tarvelo::sandbox
