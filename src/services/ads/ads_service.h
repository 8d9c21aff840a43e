#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "services/ads/ads_provider_service.h"
#include "services/ads/ads_timer.h"

namespace tarvelo::shell {
class SceneLoader;
}

namespace tarvelo::services {

class AnalyticService;
class IMediationManager;

/// When ads are shown: an interstitial at a scene change, spaced by a cooldown in real time, and a video on request.
/// A callback is dropped when its `owner` is gone. Only `onMissed` is called when no ad was ready.
class AdsService : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Construct(AnalyticService& analytics, shell::SceneLoader& sceneLoader);
    void Initialize();

    /// Only when the cooldown has elapsed and interstitials are not paused.
    void TryShowInterstitial();

    /// Whatever the cooldown and the pause say.
    void ShowInterstitial(engine::Ref<const Tracked> owner, std::function<void()> onInterstitialClosed);

    /// Calls `onRewarded` when a video that was watched to its end closes, and `onMissed` when it closes early or there
    /// is none. Restarts the cooldown even if there is no video.
    void TryShowRewarded(engine::Ref<const Tracked> owner, std::function<void()> onRewarded,
                         std::function<void()> onMissed = {});

    /// Restarts the running cooldown if `force` is set or more than that is left of it, and otherwise holds for the
    /// next.
    void SetInterstitialCooldown(float cooldown, bool force) { _timer.SetNextMaxTime(cooldown, force); }

    /// Keeps scene changes free of interstitials for ten seconds of real time.
    engine::Routine PauseInterstitial();

    void TryShowBanner(BannerPosition position) { _adsProvider->ShowBanner(position); }
    void HideBanner() { _adsProvider->HideBanner(); }

private:
    float _initInterstitialDelay = 0;  // seconds
    engine::Ref<IMediationManager> _mediation;

    engine::Ref<AnalyticService> _analyticService;
    engine::Ref<shell::SceneLoader> _sceneLoader;
    std::unique_ptr<IAdsProviderService> _adsProvider;
    AdsTimer _timer{0};
    bool _canShowInter = true;
};

}  // namespace tarvelo::services
