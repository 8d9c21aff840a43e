#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/color.h"
#include "engine/core/component.h"

namespace tarvelo::engine {
class Label;
class Tween;
}  // namespace tarvelo::engine

namespace tarvelo::shell {

class CoinsService;

/// The coin counter (content/shell/coins/counter.yaml). It pulses and flashes green when the balance changes,
/// and flashes red when that is too low.
class CoinsView : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(CoinsService& service);

    /// Where flying coins should land.
    engine::Ref<engine::GameObject> Target() const;

private:
    void Show(int count);
    void ShowNotEnough();
    void Pulse();
    void Flash(engine::Color color);

    engine::Ref<engine::Label> _text;
    engine::Ref<engine::GameObject> _bodyTransform;
    engine::Ref<engine::GameObject> _target;
    float _scaleFactor = 1.5F;
    engine::AudioClip _notEnoughSound;
    engine::Vec2 _defaultScale;
    engine::Ref<CoinsService> _coinsService;
    engine::Ref<engine::Tween> _pulse;
    engine::Ref<engine::Tween> _sequence;
};

}  // namespace tarvelo::shell
