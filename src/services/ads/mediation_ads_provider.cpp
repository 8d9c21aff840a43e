/*
 * Subscribes to the mediation manager's events once, at construction, and keeps one pending
 * callback for interstitials and one for rewarded videos. A show call stores its callback before
 * it asks the manager to show, and the matching close event takes the callback out and runs it.
 * Completion of a rewarded video only sets a flag, which the close event reads and clears to
 * choose between true and false.
 */
#include "services/ads/mediation_ads_provider.h"

#include <utility>

#include "services/ads/mediation.h"

namespace tarvelo::services {

MediationAdsProvider::MediationAdsProvider(IMediationManager& manager) : _manager(manager) {
    MediationEvents& events = manager.Events();
    events.InterstitialClosed.Subscribe(this, &MediationAdsProvider::OnInterstitialClosed);
    events.RewardedCompleted.Subscribe(this, [this] { _completedRewarded = true; });
    events.RewardedClosed.Subscribe(this, &MediationAdsProvider::OnRewardedClosed);
}

void MediationAdsProvider::SetOnAdOpened(std::function<void(const AdImpression&, const IMediationManager&)> onOpened) {
    _manager->Events().Opened.Subscribe(
        this, [this, report = std::move(onOpened)](const AdImpression& impression) { report(impression, *_manager); });
}

bool MediationAdsProvider::IsInterstitialReady() const { return _manager->IsReady(AdType::Interstitial); }

void MediationAdsProvider::ShowInterstitial(std::function<void()> onInterstitialClosed) {
    // With no ad ready the callback is dropped without being called, whereas ShowRewarded answers
    // false at once.
    if (!IsInterstitialReady()) return;
    _onInterstitialClosed = std::move(onInterstitialClosed);
    _manager->Show(AdType::Interstitial);
}

void MediationAdsProvider::ShowRewarded(std::function<void(bool)> onEnd) {
    if (!_manager->IsReady(AdType::Rewarded)) return onEnd(false);
    _onRewarded = std::move(onEnd);
    // The last video's completion may have come after its close, and must not pay for this one.
    _completedRewarded = false;
    _manager->Show(AdType::Rewarded);
}

void MediationAdsProvider::ShowBanner(BannerPosition position) {
    // Undefined asks for the previous place again, which is BottomCenter until another has been
    // given.
    if (position != BannerPosition::Undefined) _lastBannerPosition = position;
    _bannerIsActive = true;
    _manager->ShowBanner(_lastBannerPosition);
}

void MediationAdsProvider::HideBanner() {
    _bannerIsActive = false;
    _manager->HideBanner();
}

void MediationAdsProvider::OnInterstitialClosed() {
    // The slot is emptied before the call, so the callback may itself request the next
    // interstitial without its new callback being wiped.
    if (const auto onClosed = std::exchange(_onInterstitialClosed, {})) onClosed();
}

void MediationAdsProvider::OnRewardedClosed() {
    const bool isEarned = std::exchange(_completedRewarded, false);
    if (const auto onEnd = std::exchange(_onRewarded, {})) onEnd(isEarned);
}

}  // namespace tarvelo::services
