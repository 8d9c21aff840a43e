/*
 * Decides when ads may appear and passes the requests on to a provider. `Initialize` builds that
 * provider and needs the references from `Construct`; until it has run, no ad or banner can be
 * requested. From then on each scene load tries an interstitial, and all ways of showing a
 * full-screen ad restart the same cooldown.
 */
#include "services/ads/ads_service.h"

#include "engine/content/fields.h"
#include "services/ads/mediation.h"
#include "services/ads/mediation_ads_provider.h"
#include "services/analytics/analytic_service.h"
#include "shell/scenes/scene_loader.h"

namespace tarvelo::services {

using namespace engine;

namespace {

constexpr float InterstitialPauseSeconds = 10;

}  // namespace

void AdsService::Describe(Fields& fields) {
    fields.Required("initInterstitialDelay", _initInterstitialDelay);
    fields.Required("mediation", _mediation);
}

void AdsService::Construct(AnalyticService& analytics, shell::SceneLoader& sceneLoader) {
    _analyticService = analytics;
    _sceneLoader = sceneLoader;
}

void AdsService::Initialize() {
    auto provider = std::make_unique<MediationAdsProvider>(*_mediation);
    // Set while the provider still has its concrete type, as the interface it is stored under has
    // no such method.
    provider->SetOnAdOpened([this](const AdImpression& impression, const IMediationManager& manager) {
        _analyticService->RegisterAdOpenedEvent(impression, manager);
    });
    _adsProvider = std::move(provider);

    _sceneLoader->OnLoad.Subscribe(this, &AdsService::TryShowInterstitial);
    // Replaces the whole timer, so a cooldown set before this point is lost.
    _timer = AdsTimer(_initInterstitialDelay);
    _timer.StartTicking();
}

void AdsService::TryShowInterstitial() {
    // The cooldown restarts only on closing. If no ad was ready it stays elapsed, and the next
    // scene load tries again.
    if (_timer.HasElapsed() && _canShowInter) _adsProvider->ShowInterstitial([this] { _timer.StartTicking(); });
}

void AdsService::ShowInterstitial(Ref<const Tracked> owner, std::function<void()> onInterstitialClosed) {
    _adsProvider->ShowInterstitial([this, owner, onClosed = std::move(onInterstitialClosed)] {
        // The callback goes first, so a cooldown it sets already counts for the restart below,
        // which happens even if the owner is gone.
        if (owner) onClosed();
        _timer.StartTicking();
    });
}

void AdsService::TryShowRewarded(Ref<const Tracked> owner, std::function<void()> onRewarded,
                                 std::function<void()> onMissed) {
    LogInfo("RewardAd");
    _adsProvider->ShowRewarded([owner, reward = std::move(onRewarded), miss = std::move(onMissed)](bool isEarned) {
        const std::function<void()>& call = isEarned ? reward : miss;
        // `onMissed` may be left out, and is then empty; calling an empty `std::function` would
        // throw.
        if (owner && call) call();
    });
    _timer.StartTicking();
}

Routine AdsService::PauseInterstitial() {
    _canShowInter = false;
    // The cooldown keeps running during the pause, so it may already have elapsed when the pause
    // ends.
    co_await RealSeconds(InterstitialPauseSeconds);
    _canShowInter = true;
}

}  // namespace tarvelo::services
