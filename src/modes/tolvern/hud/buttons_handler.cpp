/*
 * Switches buttons on and off as play ends, resumes or waits for a revive, and answers the clicks
 * on next and revive. There is no phase variable: the active flags of the buttons are the whole
 * state, so a method sets the ones it must change and leaves the rest alone. OnGameEnd clears the
 * play buttons and is the base on which the next, restart and event-end states light their own.
 * Construct must come first, since it sets the services that the click handlers use.
 */
#include "modes/tolvern/hud/buttons_handler.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "services/ads/ads_service.h"
#include "shell/boot/composite_master.h"
#include "shell/scenes/load_scene_button.h"
#include "shell/scenes/scene_loader.h"

namespace tarvelo::tolvern {

using namespace engine;

void ButtonsHandler::Describe(Fields& fields) {
    fields.Required("home", _home);
    fields.Required("menu", _menu);
    fields.Required("restart", _restart);
    fields.Required("restartMain", _restartMain);
    fields.Required("next", _next);
    fields.Required("reviveAds", _reviveAds);
}

void ButtonsHandler::Construct(shell::CompositeMaster& master) {
    _sceneLoader = &master.SceneLoader();
    _adsService = &master.AdsService();
    for (const auto& button : {_home, _menu, _restart, _restartMain}) button->Construct(master);
    _next->Clicked.Subscribe(this, &ButtonsHandler::OnNextClicked);
    _reviveAds->Clicked.Subscribe(this, &ButtonsHandler::OnReviveClicked);
    // Home and restartMain are not switched here, so they start as the content has them.
    Show(_menu, false);
    Show(_next, false);
    Show(_reviveAds, false);
    Show(_restart, false);
}

void ButtonsHandler::Show(const Ref<GameObject>& object, bool isShown) { object->SetActive(isShown); }

template <class T>
void ButtonsHandler::Show(const Ref<T>& button, bool isShown) {
    button->Object().SetActive(isShown);
}

void ButtonsHandler::OnGameEnd() const {
    Show(_home, false);
    Show(_menu, false);
    Show(_restartMain, false);
}

void ButtonsHandler::OnGameReturn() const {
    Show(_home, true);
    Show(_menu, true);
    Show(_restartMain, true);
}

void ButtonsHandler::ShowNextButton() const {
    OnGameEnd();
    Show(_next, true);
    Show(_menu, false);
}

void ButtonsHandler::ShowRestartButton() const {
    OnGameEnd();
    Show(_restart, true);
}

void ButtonsHandler::HideRestartButton() const { Show(_restart, false); }

void ButtonsHandler::OnEventEnd() const {
    OnGameEnd();
    Show(_menu, true);
}

void ButtonsHandler::ShowReviveButton(std::function<void()> callback) {
    // The callback of an earlier death is replaced, so a click runs the latest one.
    Revived = std::move(callback);
    Show(_menu, false);
    Show(_next, false);
    Show(_reviveAds, true);
}

void ButtonsHandler::OnNextClicked() const { _sceneLoader->Load(shell::LoadableScene::Tolvern); }

void ButtonsHandler::OnReviveClicked() {
    OnGameReturn();
    Show(_next, false);
    Show(_reviveAds, false);
    _adsService->TryShowRewarded(this, [this] {
        if (Revived) Revived();
        // The restart button may have come up before the click or while the ad ran. Revived stops
        // the routine that would show it later, so the hiding comes after it.
        Show(_restart, false);
    });
}

}  // namespace tarvelo::tolvern
