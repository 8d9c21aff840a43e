#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "shell/levels/level_text_formatter.h"
#include "shell/scenes/game_mode.h"
#include "shell/toolkit/lifecycle.h"

namespace tarvelo::engine {
class Canvas;
}

namespace tarvelo::services {
class AdsService;
}

namespace tarvelo::shell {

class CoinsService;
class EventWinScreen;
class GlobalAudioService;
class InterLevelAudioFacade;
class LevelEndScreen;
class LoseScreen;
class ProgressionRule;
class WinScreen;

/// Pays for a level that has ended, shows its screen in place of the mode's `mainCanvas`, and hands back to the mode
/// when the player closes that. content/shell/levels/screens.yaml is set up for it.
class InterLevelUI : public engine::Component, public IInitializable {
public:
    using Callback = std::function<void()>;

    void Describe(engine::Fields& fields) override;

    void Construct(CoinsService& coins, services::AdsService& ads, GlobalAudioService& audio, GameMode mode);
    void ProvideHelpers(ProgressionRule& rewardRule, std::unique_ptr<LevelTextFormatter> formatter);
    void Initialize() override;

    /// `levelNumber` starts at 0. After the lose screen's video, `loseRewardedCallback` runs in place of `callback`.
    void PlayerInterLevelSequence(bool hasWon, int levelNumber, Callback callback, Callback loseRewardedCallback,
                                  bool isLastLevel);

private:
    LevelEndScreen& PrepareWin(bool isLastLevel);
    LevelEndScreen& PrepareLose(Callback rewardedCallback);
    void ContinueAfter(LevelEndScreen& screen, Callback callback);
    void ShowMainCanvas(bool isShown) const;

    engine::Ref<WinScreen> _winScreen;
    engine::Ref<LoseScreen> _loseScreen;
    engine::Ref<EventWinScreen> _eventWinScreen;
    engine::Ref<InterLevelAudioFacade> _audioFacade;
    engine::Ref<engine::Canvas> _mainCanvas;

    GameMode _gameMode = GameMode::Default;
    engine::Ref<CoinsService> _coinsService;
    engine::Ref<services::AdsService> _adsService;
    engine::Ref<ProgressionRule> _progressionRule;
    std::unique_ptr<LevelTextFormatter> _currentLevelTextFormatter;
};

}  // namespace tarvelo::shell
