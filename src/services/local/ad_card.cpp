/*
 * Switches between an interstitial page, a playing page and a completed page. `Show` refills the
 * time and picks the page, and `OnUpdate` counts down while the playing page is active. A close
 * press only raises `CloseRequested`; hiding the card is left to its owner.
 */
#include "services/local/ad_card.h"

#include <cmath>

#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace tarvelo::services {

using namespace engine;

void AdCard::Describe(Fields& fields) {
    fields.Optional("videoLength", _videoLength);
    fields.Required("interstitialPage", _interstitialPage);
    fields.Required("playingPage", _playingPage);
    fields.Required("completedPage", _completedPage);
    fields.Required("countdown", _countdown);
    fields.Required("progress", _progress);
    fields.Action("Close", [this] { CloseRequested(); });
}

void AdCard::Show(AdType type) {
    _timeLeft = _videoLength;
    ShowTimeLeft();
    _interstitialPage->SetActive(type == AdType::Interstitial);
    _playingPage->SetActive(type == AdType::Rewarded);
    _completedPage->SetActive(false);
    Object().SetActive(true);
}

void AdCard::Hide() { Object().SetActive(false); }

void AdCard::OnUpdate() {
    if (!_playingPage->IsActive()) return;
    // Game time would not do, as the game is suspended behind the card.
    _timeLeft -= Time().RealDelta();
    if (_timeLeft > 0) return ShowTimeLeft();

    // With this page hidden the check above returns early, so `Completed` is raised once per
    // showing.
    _playingPage->SetActive(false);
    _completedPage->SetActive(true);
    Completed();
}

void AdCard::ShowTimeLeft() {
    // Rounded up: 2.1 seconds left reads 3, and 0 is never shown during play.
    _countdown->SetText(fmt::format("{}", std::ceil(_timeLeft)));
    _progress->SetFill(_timeLeft / _videoLength);
}

}  // namespace tarvelo::services
