/*
 * Takes the two events that can end a level and hands both straight to the end panel's logic,
 * which judges the outcome. The level and the sling see only the small interface, so they need to
 * know nothing of labels or buttons.
 */
#pragma once

#include "engine/core/component.h"
#include "modes/zorpfling/levels/game_over_handler.h"
#include "modes/zorpfling/levels/level_viewer.h"
#include "modes/zorpfling/levels/zorp_buttons_handler.h"
#include "shell/toolkit/coroutine_host.h"

namespace tarvelo::shell {
class CompositeMaster;
}

namespace tarvelo::zorpfling {

/// What ends a level.
class IHUDZorpflingPresenter {
public:
    virtual ~IHUDZorpflingPresenter() = default;

    virtual void OnAllEnemieDead() = 0;
    virtual void OnRagdollsEnd() = 0;
};

/// The screen over the field: the level's number, its buttons and the end panel.
class HUDZorpflingPresenter : public shell::CoroutineHost<>, public IHUDZorpflingPresenter {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(shell::CompositeMaster& master, int maxLevels);

    void OnAllEnemieDead() override { _gameOverHandler.OnAllEnemiesDead(); }
    void OnRagdollsEnd() override { _gameOverHandler.OnRagdollsEnd(); }

private:
    // Held by value, as are the two below, so their headers have to be included here.
    GameOverHandler _gameOverHandler;
    ZorpButtonsHandler _zorpButtonsHandler;
    LevelViewer _levelViewer;
};

}  // namespace tarvelo::zorpfling
