/*
 * Reads the fields of the HUD's parts and builds them from the shared services, the level number
 * coming from the saved count of wins.
 */
#include "modes/tolvern/hud/tolvern_hud.h"

#include "engine/content/fields.h"
#include "shell/boot/composite_master.h"
#include "shell/progress/minigame_data.h"
#include "shell/progress/session_progress_service.h"

namespace tarvelo::tolvern {

using namespace engine;

void TolvernHUD::Describe(Fields& fields) {
    fields.Required("gameOverHandler", _gameOverHandler);
    fields.Required("buttonsHandler", _buttonsHandler);
    fields.Required("levelViewer", _levelViewer);
    fields.Required("consumeItemsMenu", _consumeItemsMenu);
    fields.Required("ammoView", _ammoView);
    fields.Required("playerHealthsBar", _playerHealthsBar);
}

// The ammo view is not built here, as the size of the magazine is not among the arguments; it is
// reached through AmmoView().
void TolvernHUD::Construct(shell::CompositeMaster& master, Ref<Camera> camera, IPlayer& player,
                           shell::IInputRoot& inputRoot, int maxLevels) {
    _levelViewer.Construct(master.SessionProgressService().TolvernData().TolvernEventLevelCompletedLooped);
    _buttonsHandler.Construct(master);
    // The HUD passes itself as coroutine host, so the win and lose routines run on it and not on
    // the level.
    _gameOverHandler.Construct(master, _buttonsHandler, maxLevels, *this);
    _consumeItemsMenu.Construct(camera, inputRoot, player);
    _playerHealthsBar.Construct();
}

}  // namespace tarvelo::tolvern
