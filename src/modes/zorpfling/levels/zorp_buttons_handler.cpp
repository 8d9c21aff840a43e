/*
 * Switches the scene's buttons between play and the end of a level. Construct leaves the two end
 * buttons hidden, and each later call clears the play buttons before it shows the one that fits
 * the outcome.
 */
#include "modes/zorpfling/levels/zorp_buttons_handler.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "shell/boot/composite_master.h"
#include "shell/scenes/load_scene_button.h"
#include "shell/scenes/scene_loader.h"

namespace tarvelo::zorpfling {

using namespace engine;

namespace {

void Show(const Component& button, bool isShown) { button.Object().SetActive(isShown); }

}  // namespace

void ZorpButtonsHandler::Describe(Fields& fields) {
    fields.Required("home", _home);
    fields.Required("menu", _menu);
    fields.Required("restart", _restart);
    fields.Required("restartMain", _restartMain);
    fields.Required("next", _next);
}

void ZorpButtonsHandler::Construct(shell::CompositeMaster& master) {
    _sceneLoader = &master.SceneLoader();
    // The next button is not in this list: it is a plain button, so its click is subscribed below.
    for (const auto& button : {_home, _menu, _restart, _restartMain}) button->Construct(master);
    _next->Clicked.Subscribe(this, &ZorpButtonsHandler::OnNextClicked);
    Show(*_next, false);
    Show(*_restart, false);
}

void ZorpButtonsHandler::HidePlayButtons() const {
    Show(*_home, false);
    Show(*_menu, false);
    Show(*_restartMain, false);
}

void ZorpButtonsHandler::ShowNextButton() {
    HidePlayButtons();
    Show(*_next, true);
}

void ZorpButtonsHandler::ShowRestartButton() {
    HidePlayButtons();
    Show(*_restart, true);
}

void ZorpButtonsHandler::OnEventEnd() {
    // This hides the menu button too, so showing it has to come second.
    HidePlayButtons();
    Show(*_menu, true);
}

// Loads the same scene afresh; the level is then chosen from the saved progress.
void ZorpButtonsHandler::OnNextClicked() { _sceneLoader->Load(shell::LoadableScene::Zorpfling); }

}  // namespace tarvelo::zorpfling
