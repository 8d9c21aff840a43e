#pragma once

#include <string>

#include "engine/core/event.h"
#include "services/ads/banner_position.h"

namespace tarvelo::services {

enum class AdType { Interstitial, Rewarded };
enum class PriceAccuracy { Floor, Bid, Undisclosed };

/// What is known of an ad that has opened.
struct AdImpression {
    AdType Type = AdType::Interstitial;
    std::string Network;
    double PricePerMille = 0;  // US dollars
    PriceAccuracy Accuracy = PriceAccuracy::Undisclosed;
};

/// What an ad-mediation service reports, always on the main thread.
struct MediationEvents {
    engine::Event<const AdImpression&> Opened;
    engine::Event<> InterstitialClosed;

    /// A video has been watched to its end. This may also come after `RewardedClosed`.
    engine::Event<> RewardedCompleted;
    engine::Event<> RewardedClosed;
};

/// The outside service that has the ads.
class IMediationManager {
public:
    virtual ~IMediationManager() = default;

    virtual MediationEvents& Events() = 0;

    /// Of the service, as analytics knows it.
    virtual std::string ShortName() const = 0;
    virtual std::string ManagerId() const = 0;

    virtual bool IsReady(AdType type) const = 0;
    virtual void Show(AdType type) = 0;

    /// There is one banner, of the standard size. Showing it again moves it.
    virtual void ShowBanner(BannerPosition position) = 0;
    virtual void HideBanner() = 0;
};

}  // namespace tarvelo::services
