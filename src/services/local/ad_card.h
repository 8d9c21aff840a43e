#pragma once

#include "engine/core/component.h"
#include "services/ads/mediation.h"

namespace tarvelo::engine {
class Image;
class Label;
}  // namespace tarvelo::engine

namespace tarvelo::services {

/// The placeholder that is shown instead of an ad. As a video it counts down, on real time.
/// Content binds its buttons to `Close`.
class AdCard : public engine::Component {
public:
    engine::Event<> Completed;
    engine::Event<> CloseRequested;

    void Describe(engine::Fields& fields) override;

    void Show(AdType type);
    void Hide();

private:
    void OnUpdate() override;

    void ShowTimeLeft();

    float _videoLength = 3;  // seconds
    engine::Ref<engine::GameObject> _interstitialPage;
    engine::Ref<engine::GameObject> _playingPage;
    engine::Ref<engine::GameObject> _completedPage;
    engine::Ref<engine::Label> _countdown;
    engine::Ref<engine::Image> _progress;

    float _timeLeft = 0;
};

}  // namespace tarvelo::services
