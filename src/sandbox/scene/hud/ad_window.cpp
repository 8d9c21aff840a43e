/*
 * Runs a repeating chain of timers and tweens: wait, fade the window in, count down, show an
 * interstitial, wait again. Each stage is started by the callback of the one before, so they never
 * overlap, and the chain goes on only if that callback comes.
 */
#include "sandbox/scene/hud/ad_window.h"

#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "services/ads/ads_service.h"
#include "services/remote/remote_config_service.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr float InitDelay = 3;

}  // namespace

void AdWindow::Describe(Fields& fields) {
    fields.Required("object", _object);
    fields.Required("canvasGroup", _canvasGroup);
    fields.Required("text", _text);
    fields.Required("alphaDuration", _alphaDuration);
    fields.Required("delay", _delay);
}

void AdWindow::Construct(services::AdsService& adsService, services::RemoteConfigService& remoteConfigService) {
    _adsService = adsService;
    _remoteConfigService = remoteConfigService;
    _object->SetActive(false);
    // The interval is read once, after this delay, and then kept for all rounds. With an interval
    // of 60, the window first appears 63 seconds after `Construct`.
    Invoke(InitDelay, [this] { Initialize(); });
}

void AdWindow::Initialize() {
    _showInterval = _remoteConfigService->GetFloat(services::RemoteFloatType::SandboxInterInterval);
    StartTick();
}

void AdWindow::StartTick() {
    Invoke(_showInterval, [this] { Activate(); });
}

void AdWindow::Activate() {
    // Has to come before `SetAlpha`, as completing a leftover fade would move the alpha to that
    // fade's end value.
    Tweens().CompleteOn(_canvasGroup);
    _object->SetActive(true);
    _canvasGroup->SetAlpha(0);
    // Sets the starting number before the fade, because the countdown begins only after it;
    // otherwise the last number of the previous round would show meanwhile.
    ShowSeconds(_delay);
    Tweens().Fade(_canvasGroup, 1, _alphaDuration).OnComplete([this] { CountDown(); });
}

void AdWindow::CountDown() {
    Tweens()
        .Between(_delay, 0, _delay, [this](float seconds) { ShowSeconds(seconds); })
        .Eased(Ease::Linear)
        .OnComplete([this] { ShowAd(); });
}

void AdWindow::ShowAd() {
    _adsService->ShowInterstitial(this, [this] { StartTick(); });
    _object->SetActive(false);
}

// The cast cuts off the fraction: in a countdown from 3, 2.9 already shows as 2, and 0 stands for
// the whole last second.
void AdWindow::ShowSeconds(float seconds) { _text->SetText(std::to_string(static_cast<int>(seconds))); }

}  // namespace tarvelo::sandbox
