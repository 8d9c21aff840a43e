#pragma once

#include "engine/core/component.h"

namespace tarvelo::engine {
class CanvasGroup;
class Label;
}  // namespace tarvelo::engine

namespace tarvelo::services {
class AdsService;
class RemoteConfigService;
}  // namespace tarvelo::services

namespace tarvelo::sandbox {

/// At an interval of game time, counts down on the screen and then shows an interstitial.
/// The next interval starts when that has closed.
class AdWindow : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(services::AdsService& adsService, services::RemoteConfigService& remoteConfigService);

private:
    void Initialize();
    void StartTick();
    void Activate();
    void CountDown();
    void ShowAd();
    void ShowSeconds(float seconds);

    engine::Ref<engine::GameObject> _object;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Label> _text;
    float _alphaDuration = 0;
    float _delay = 0;  // the length of the countdown

    engine::Ref<services::AdsService> _adsService;
    engine::Ref<services::RemoteConfigService> _remoteConfigService;
    float _showInterval = 0;
};

}  // namespace tarvelo::sandbox
