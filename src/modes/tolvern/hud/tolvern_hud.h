/*
 * Puts one face on the parts of the screen: events of play arrive here, and each one is handed to
 * the part concerned. Nothing is worked out at this level, and even the answer to GameWin is read
 * from the game-over part. Construct has to come before the events, since it gives the parts their
 * services and buttons.
 */
#pragma once

#include "engine/core/component.h"
#include "modes/tolvern/hud/ammo_view.h"
#include "modes/tolvern/hud/buttons_handler.h"
#include "modes/tolvern/hud/game_over_handler.h"
#include "modes/tolvern/hud/level_viewer.h"
#include "modes/tolvern/scene/interfaces.h"
#include "modes/tolvern/throwables/consume_items_menu.h"
#include "shell/toolkit/coroutine_host.h"

namespace tarvelo::engine {
class Camera;
}

namespace tarvelo::shell {
class CompositeMaster;
class IInputRoot;
}  // namespace tarvelo::shell

namespace tarvelo::tolvern {

/// The mode's screen: level, health, rounds, throwables, and the panel at the end.
class TolvernHUD : public shell::CoroutineHost<>, public ITolvernHUD, public ITolvernGameState {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(shell::CompositeMaster& master, engine::Ref<engine::Camera> camera, IPlayer& player,
                   shell::IInputRoot& inputRoot, int maxLevels);

    void OnAllEnemieDead() override { _gameOverHandler.OnAllWavesDone(); }
    // The callback is held for the revive button and runs only if the revive is granted.
    void OnPlayerDead(std::function<void()> onRevived) override { _gameOverHandler.OnPlayerDead(std::move(onRevived)); }
    void SetGrenadesCount(const std::vector<GrenadeCountData>& data) override {
        _consumeItemsMenu.SetGrenadesCount(data);
    }
    void OnPlayerHealthChanged(float value, float maxFloat) override {
        _playerHealthsBar.OnValueChanged(value, maxFloat);
    }
    bool GameWin() const override { return _gameOverHandler.GameWin; }

    // Callers that change the row get the interface; Ammo() below gives the same object read-only.
    IAmmoView& AmmoView() { return _ammoView; }
    // The namespace is spelled out because the method hides the type of the same name inside the
    // class.
    tolvern::ConsumeItemsMenu& ConsumeItemsMenu() { return _consumeItemsMenu; }
    const tolvern::AmmoView& Ammo() const { return _ammoView; }
    const PlayerHealthsBar& HealthBar() const { return _playerHealthsBar; }
    const GameOverHandler& GameOver() const { return _gameOverHandler; }

private:
    // Keeps a pointer to _buttonsHandler below, so the HUD must stay where it is once constructed.
    GameOverHandler _gameOverHandler;
    ButtonsHandler _buttonsHandler;
    LevelViewer _levelViewer;
    tolvern::ConsumeItemsMenu _consumeItemsMenu;
    tolvern::AmmoView _ammoView;
    PlayerHealthsBar _playerHealthsBar;
};

}  // namespace tarvelo::tolvern
