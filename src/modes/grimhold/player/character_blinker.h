#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace tarvelo::engine {
class Renderer;
}

namespace tarvelo::grimhold {

/// Flashes a character white when it is hit, and fades it when it is gone.
class CharacterBlinker : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Blink();
    void TryOnceBlink();
    void FadeOut(float duration);
    void SetTargetColor(engine::Color color);
    bool IsBlinking() const { return !_canBlink; }

private:
    void OnCreate() override;
    engine::Routine Refresh(bool once);

    float _blinkTime = 0.1F;
    engine::Color _whiteColor{1, 1, 1, 1};
    engine::Color _blackColor = engine::Color::Black();
    engine::Color _disbaleColor{1, 1, 1, 0};
    std::vector<engine::Ref<engine::Renderer>> _renderers;
    bool _canBlink = true;
};

}  // namespace tarvelo::grimhold
