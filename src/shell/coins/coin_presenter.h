#pragma once

#include <functional>

#include "engine/animation/curve.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace tarvelo::shell {

/// One coin on its way to the counter.
class CoinPresenter : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Grows from nothing.
    void Construct();

    /// Flies to where the counter is now, calls `onDone`, and goes.
    void Move(const engine::GameObject& counter, std::function<void()> onDone);
    void Destroy();

private:
    engine::Curve _ease = engine::Ease::InQuad;
    float _moveDuration = 2;
    float _sclaeDuration = 0.2F;
    engine::AudioClip _arrivalSound;
};

}  // namespace tarvelo::shell
