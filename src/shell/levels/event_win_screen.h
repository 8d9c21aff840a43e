#pragma once

#include <vector>

#include "engine/core/component.h"
#include "shell/levels/level_end_screen.h"
#include "shell/scenes/game_mode.h"

namespace tarvelo::engine {
class CanvasGroup;
}

namespace tarvelo::shell {

class LevelTextFormatter;

/// The picture of what one event unlocks.
class EventRewardView : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    shell::GameMode GameMode() const { return _gameMode; }
    void Show() const;

private:
    shell::GameMode _gameMode = shell::GameMode::Default;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
};

/// Shows the reward of the event that is being played.
class RewardDisplayHandler {
public:
    void Describe(engine::Fields& fields);

    void SetMode(GameMode mode) { _gameMode = mode; }
    void Show() const;

private:
    std::vector<engine::Ref<EventRewardView>> _rewardViews;
    engine::Ref<engine::GameObject> _headerComplete;
    engine::Ref<engine::GameObject> _headerUnlocked;

    GameMode _gameMode = GameMode::Default;
};

/// Takes the win screen's place after the last level of an event.
class EventWinScreen : public LevelEndScreen {
public:
    void Describe(engine::Fields& fields) override;

    void SetMode(GameMode mode) { _rewardDisplayHandler.SetMode(mode); }
    void Activate(int levelNumber, const LevelTextFormatter& formatter) override;

private:
    RewardDisplayHandler _rewardDisplayHandler;
};

}  // namespace tarvelo::shell
