/*
 * Reads the HUD's parts from content fields and starts them with the shared services. Construct is
 * the step that makes the level number, the buttons and the end panel usable.
 */
#include "modes/zorpfling/levels/hud_zorpfling_presenter.h"

#include "engine/content/fields.h"
#include "shell/boot/composite_master.h"
#include "shell/progress/session_progress_service.h"

namespace tarvelo::zorpfling {

using namespace engine;

void HUDZorpflingPresenter::Describe(Fields& fields) {
    fields.Required("gameOverHandler", _gameOverHandler);
    fields.Required("zorpButtonsHandler", _zorpButtonsHandler);
    fields.Required("levelViewer", _levelViewer);
}

void HUDZorpflingPresenter::Construct(shell::CompositeMaster& master, int maxLevels) {
    _levelViewer.Construct(master.SessionProgressService().ZorpflingData().ZorpflingEventLevelCompletedLooped);
    _zorpButtonsHandler.Construct(master);
    // The end panel works through the buttons wired just above, and this HUD is the host handed
    // over for its coroutines.
    _gameOverHandler.Construct(master, _zorpButtonsHandler, maxLevels, *this);
}

}  // namespace tarvelo::zorpfling
