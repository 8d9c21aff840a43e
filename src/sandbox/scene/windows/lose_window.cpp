/*
 * Runs the screen after a loss, in two forms that share one pop-in. `ShowRevive` adds the revive
 * offer and starts a countdown, and `ShowResult` shows the window without the offer. A countdown
 * that runs out, a video closed early and a missing video all lead to `ShowResult`, while an
 * earned reward revives the player and closes the window. `Consturct` has to run first, since it
 * connects the buttons.
 */
#include "sandbox/scene/windows/lose_window.h"

#include "engine/animation/tween_sequence.h"
#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "sandbox/scene/buttons/base_button.h"
#include "sandbox/scene/levels/reloader.h"
#include "sandbox/scene/rules/revive_system.h"
#include "services/ads/ads_service.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr float ScaleFactor = 1.15F;
// Has to stay even for the object to end at its normal size: six half beats are three swings to
// 1.15 and back. With a `_reviveDuration` of 6, each half beat takes one second.
constexpr int SCALE_COUNT = 6;  // half beats in a countdown

}  // namespace

void LoseWindow::Describe(Fields& fields) {
    fields.Required("mainVisual", _mainVisual);
    fields.Required("reviveVisual", _reviveVisual);
    fields.Required("scaledObject", _scaledObject);
    fields.Required("reviveImage", _reviveImage);
    fields.Required("reviveButton", _reviveButton);
    fields.Required("restartButton", _restartButton);
    fields.Required("backButton", _backButton);
    fields.Required("scaleDuration", _scaleDuration);
    fields.Required("reviveDuration", _reviveDuration);
}

void LoseWindow::Consturct(IReloader& reloader, ReviveSystem& reviveSystem, services::AdsService& adsService) {
    _reviveSystem = reviveSystem;
    _adsService = adsService;
    _reviveButton->OnClick.Subscribe(this, &LoseWindow::RequestRevive);
    _restartButton->OnClick.Subscribe(this, [this, reloader = Ref(&reloader)] {
        // Switched off before the load is asked for, so that a second tap cannot ask again.
        _restartButton->SetInteractable(false);
        reloader->ReloadLocation();
    });
    _backButton->OnClick.Subscribe(this, [this, reloader = Ref(&reloader)] {
        _backButton->SetInteractable(false);
        reloader->LoadMenu();
    });
}

void LoseWindow::ShowRevive() {
    _reviveVisual->SetActive(true);
    Pop();
    StartReviveAnimation();
}

void LoseWindow::ShowResult() {
    _reviveVisual->SetActive(false);
    Pop();
}

void LoseWindow::Pop() {
    _mainVisual->SetActive(true);
    // Starting from zero replays the whole pop, even when the visual is already on, as after a
    // missed revive.
    _mainVisual->SetLocalScale({});
    Tweens().Scale(_mainVisual, 1, _scaleDuration).Eased(Ease::OutBack);
}

void LoseWindow::StartReviveAnimation() {
    // A countdown left from an earlier call would otherwise still run to its own `CancelRevive`.
    Tweens().Kill(_reviveSequence);
    _reviveImage->SetFill(1);
    _scaledObject->SetLocalScale({1, 1});
    _reviveSequence =
        Tweens()
            .Sequence()
            .Then(
                Tweens().Property(_reviveImage, &Image::Fill, &Image::SetFill, 0, _reviveDuration).Eased(Ease::Linear))
            .With(Tweens()
                      .Scale(_scaledObject, ScaleFactor, _reviveDuration / SCALE_COUNT)
                      .Loop(LoopType::BackAndForth, SCALE_COUNT))
            .OnComplete([this] { CancelRevive(); });
}

void LoseWindow::RequestRevive() {
    // Stopped before the video, or the countdown could run out meanwhile and withdraw the offer.
    Tweens().Kill(_reviveSequence);
    _adsService->TryShowRewarded(
        this, [this] { OnRewardEnd(true); }, [this] { OnRewardEnd(false); });
}

void LoseWindow::OnRewardEnd(bool success) {
    if (!success) return CancelRevive();
    _reviveSystem->Revive();
    Close();
}

}  // namespace tarvelo::sandbox
