#pragma once

#include <functional>

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace tarvelo::engine {
class Skeleton;
}

namespace tarvelo::shell {

/// Flashes, tints and fades the skeleton that is its `renderer`. A flash lasts `blinkTime` seconds of real time.
class BlinkHandler : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Ignored while a flash runs.
    void Blink();
    /// A flash after which there are no more.
    void TryOnceBlink();
    /// To `disbaleColor`, on game time.
    void FadeOut(float duration, std::function<void()> onDone = {});
    /// Holds until the end of the next flash.
    void SetTargetColor(engine::Color color) const;

private:
    engine::Routine Flash(bool canBlinkAfterwards);

    float _blinkTime = 0.1F;
    engine::Color _whiteColor = engine::Color::White();
    engine::Color _blackColor = engine::Color::Black();
    engine::Color _disbaleColor = engine::Color::White().WithAlpha(0);
    engine::Ref<engine::Skeleton> _renderer;

    bool _canBlink = true;
};

}  // namespace tarvelo::shell
