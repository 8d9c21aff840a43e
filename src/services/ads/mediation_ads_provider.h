#pragma once

#include "engine/core/ref.h"
#include "services/ads/ads_provider_service.h"

namespace tarvelo::services {

class IMediationManager;
struct AdImpression;

/// Turns the mediation service's events into the callbacks of the latest requests.
/// A video pays when it closes, and only if it was completed before that.
class MediationAdsProvider : public engine::Tracked, public IAdsProviderService {
public:
    explicit MediationAdsProvider(IMediationManager& manager);

    void SetOnAdOpened(std::function<void(const AdImpression&, const IMediationManager&)> onOpened);

    bool BannerIsActive() const override { return _bannerIsActive; }
    bool IsInterstitialReady() const override;
    void ShowInterstitial(std::function<void()> onInterstitialClosed) override;
    void ShowRewarded(std::function<void(bool)> onEnd) override;
    void ShowBanner(BannerPosition position) override;
    void HideBanner() override;

private:
    void OnInterstitialClosed();
    void OnRewardedClosed();

    engine::Ref<IMediationManager> _manager;
    std::function<void()> _onInterstitialClosed;
    std::function<void(bool)> _onRewarded;
    bool _completedRewarded = false;
    BannerPosition _lastBannerPosition = BannerPosition::BottomCenter;
    bool _bannerIsActive = false;
};

}  // namespace tarvelo::services
