#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace tarvelo::engine {
class SpriteRenderer;
}

namespace tarvelo::sandbox {

/// Flashes a body when it is hit, on real time. Hits that come during a flash or just after it show no other.
class RagdollBlinker : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Blink();

    /// Ends on the colour that the first sprite has now, in place of the default one.
    void BlinkNoColorChange();

private:
    void OnCreate() override;

    void StartFlash(engine::Color after);
    engine::Routine Flash(engine::Color after);
    void Tint(engine::Color color) const;

    std::vector<engine::Ref<engine::SpriteRenderer>> _sprites;  // by default, the carvable ones under it
    engine::Color _damageColor{1, 0, 0, 1};
    engine::Color _default;
    engine::Ref<engine::Coroutine> _current;
};

}  // namespace tarvelo::sandbox
