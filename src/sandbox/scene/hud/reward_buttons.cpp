/*
 * Wires two HUD buttons to rewarded videos through one shared helper. The coins button also reads
 * its reward amount from remote config when constructed and prints it on its label.
 */
#include "sandbox/scene/hud/reward_buttons.h"

#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "services/ads/ads_service.h"
#include "services/remote/remote_config_service.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

void OfferVideo(Button& button, Ref<services::AdsService> ads, Tracked* owner, std::function<void()> onRewarded) {
    // The closure holds copies of `ads`, `owner` and `onRewarded`, so it outlives this call, and a
    // later click still finds the callback.
    button.Clicked.Subscribe(owner, [=] { ads->TryShowRewarded(owner, onRewarded); });
}

}  // namespace

void CoinsRewardButton::Describe(Fields& fields) {
    fields.Required("rewardButton", _rewardButton);
    fields.Required("buttonText", _buttonText);
    fields.Optional("rewardType", RewardType);
}

void CoinsRewardButton::Construct(services::AdsService& adsService, services::RemoteConfigService& remoteConfig,
                                  std::function<void()> onRewarded) {
    // The cast drops the fraction: 49.9 becomes 49. The label and `RewadValue` both use this whole
    // number.
    _rewadValue = static_cast<int>(remoteConfig.GetFloat(RewardType));
    _buttonText->SetText(fmt::format("+{}", _rewadValue));
    OfferVideo(*_rewardButton, adsService, this, std::move(onRewarded));
}

void SurpriseButton::Describe(Fields& fields) { fields.Required("button", _button); }

void SurpriseButton::Construct(services::AdsService& adsService, std::function<void()> onRewarded) {
    OfferVideo(*_button, adsService, this, std::move(onRewarded));
}

}  // namespace tarvelo::sandbox
