#pragma once

#include "engine/core/component.h"
#include "services/remote/remote_float_type.h"

namespace tarvelo::engine {
class Button;
class Label;
}  // namespace tarvelo::engine

namespace tarvelo::services {
class AdsService;
class RemoteConfigService;
}  // namespace tarvelo::services

namespace tarvelo::sandbox {

/// Offers coins for a video. How many is a remote value.
class CoinsRewardButton : public engine::Component {
public:
    services::RemoteFloatType RewardType = services::RemoteFloatType::RewardCoinsValue;

    void Describe(engine::Fields& fields) override;
    void Construct(services::AdsService& adsService, services::RemoteConfigService& remoteConfig,
                   std::function<void()> onRewarded);

    int RewadValue() const { return _rewadValue; }

private:
    engine::Ref<engine::Button> _rewardButton;
    engine::Ref<engine::Label> _buttonText;

    int _rewadValue = 0;
};

/// Offers a surprise for a video.
class SurpriseButton : public engine::Tracked {
public:
    void Describe(engine::Fields& fields);
    void Construct(services::AdsService& adsService, std::function<void()> onRewarded);

private:
    engine::Ref<engine::Button> _button;
};

}  // namespace tarvelo::sandbox
