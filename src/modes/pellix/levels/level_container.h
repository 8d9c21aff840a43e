#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "shell/progress/event_data.h"
#include "shell/progress/minigame_data.h"
#include "shell/scenes/game_mode.h"
#include "shell/toolkit/lifecycle.h"

namespace tarvelo::services {
class EventRewardHandler;
}

namespace tarvelo::shell {
class SessionProgressService;
}

namespace tarvelo::pellix {

class LevelService;

/// Holds the five sets of levels, and how far the player has come in each. The levels are the children of the five
/// container objects; they stay switched off, and play happens on copies.
class LevelContainer : public engine::Component, public shell::IInitializable {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(shell::SessionProgressService& progress, shell::GameMode mode,
                   services::EventRewardHandler& eventRewardHandler);
    void Initialize() override;

    int GetLevelsCompleted() const { return _progressData.*_counter; }
    int GetCurrentLevelNumber() const { return GetLevelsCompleted() + 1; }
    /// Only an event has a last level.
    bool IsLastLevel() const;
    /// The templates stay hidden, as play happens on copies.
    void DeactivateLevels() const;
    LevelService& GetCurrentLevel() { return GetLevel(GetLevelsCompleted()); }
    /// After its last level an event starts over, and the ordinary game goes round its looping set.
    LevelService& GetLevel(int levelIndex);
    /// Saves, and reports an event whose last level this was.
    void AdvanceLevel();
    void SaveData() const;

private:
    using Levels = std::vector<engine::Ref<LevelService>>;

    void FetchLevels();
    /// Those of the event being played, or none.
    const Levels* EventLevels() const;

    engine::Ref<engine::GameObject> _loopingLevelsContainer;
    engine::Ref<engine::GameObject> _firstLevelsContainer;
    engine::Ref<engine::GameObject> _eventLevelsContainer;
    engine::Ref<engine::GameObject> _eventGravityLevelsContainer;
    engine::Ref<engine::GameObject> _throwKnifeLevelsContainer;

    engine::Ref<shell::SessionProgressService> _sessionProgressService;
    engine::Ref<services::EventRewardHandler> _eventRewardHandler;
    shell::GameMode _gameMode = shell::GameMode::Default;
    shell::PellixData _progressData;

    Levels _loopingLevels;
    Levels _firstLevels;
    Levels _eventLevels;
    Levels _eventGravityLevels;
    Levels _throwKnifeLevels;
    // Those of the mode being played.
    int shell::PellixData::*_counter = &shell::PellixData::LevelsCompleted;
    std::optional<shell::EventName> _event;
};

}  // namespace tarvelo::pellix
