#pragma once

#include <functional>

#include "services/ads/banner_position.h"

namespace tarvelo::services {

/// Shows ads. When no interstitial is ready nothing happens, and its callback is never called.
class IAdsProviderService {
public:
    virtual ~IAdsProviderService() = default;

    virtual bool BannerIsActive() const = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial(std::function<void()> onInterstitialClosed) = 0;

    /// `onEnd` hears whether the reward was earned; at once when there is no video.
    virtual void ShowRewarded(std::function<void(bool)> onEnd) = 0;

    virtual void ShowBanner(BannerPosition position) = 0;
    virtual void HideBanner() = 0;
};

}  // namespace tarvelo::services
