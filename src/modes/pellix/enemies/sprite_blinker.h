#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace tarvelo::engine {
class SpriteRenderer;
}

namespace tarvelo::pellix {

/// Flashes the sprites under it in `damageColor`, on real time, with a pause before the next flash.
class SpriteBlinker : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Blink();

private:
    void OnCreate() override;

    engine::Routine Flash();
    void Paint(engine::Color color) const;

    engine::Color _damageColor;

    std::vector<engine::Ref<engine::SpriteRenderer>> _sprites;
    engine::Color _default;
    engine::Ref<engine::Coroutine> _current;
};

}  // namespace tarvelo::pellix
