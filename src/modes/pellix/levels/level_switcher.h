#pragma once

#include "engine/core/component.h"
#include "modes/pellix/scene/game_components.h"
#include "shell/toolkit/lifecycle.h"

namespace tarvelo::pellix {

class GeneralAudioFacade;
class LevelContainer;
class LevelService;

/// Starts each level as a copy from the `LevelContainer` on its object, and leads from its end to the next.
class LevelSwitcher : public engine::Component, public shell::IInitializable {
public:
    /// Seconds of real time in which a level that has ended is still watched.
    static constexpr float LevelEndDelay = 2.6F;

    void Describe(engine::Fields& fields) override;
    void Construct(const GameComponents& game) { _gameComponets = game; }
    void Initialize() override;

    LevelService& CurrentLevel() const { return *_currentLevel; }

    void StartLevel(bool hasInterstitial);
    /// Ends the current level. A boss who is beaten before an event's last level leads straight on, without a screen.
    void SwitchLevel(bool isWin, bool isBossLevel);

private:
    void Replay();
    void SwitchScene() { StartLevel(true); }
    void SkipLevel();
    void ClearLevel() const;
    void ShowScreen(bool isWin, int levelNumber, bool isLastLevel);

    engine::Ref<GeneralAudioFacade> _audioFacade;

    GameComponents _gameComponets{};
    engine::Ref<LevelContainer> _levelContainer;
    engine::Ref<LevelService> _currentLevel;
};

}  // namespace tarvelo::pellix
