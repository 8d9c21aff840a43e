/*
 * Carries play from level to level. StartLevel replaces the current copy with a new one;
 * SwitchLevel records how it ended and, after a pause, shows the screen or goes straight on. The
 * screen's callbacks and Replay lead back to StartLevel. Initialize relies on the components given
 * to Construct, and a level can start only after it.
 */
#include "modes/pellix/levels/level_switcher.h"

#include <memory>

#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/content/template.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "modes/pellix/levels/level_container.h"
#include "modes/pellix/levels/level_service.h"
#include "modes/pellix/player/player_input.h"
#include "modes/pellix/scene/background_image_setter.h"
#include "modes/pellix/scene/pellix_progression_rule.h"
#include "modes/pellix/sound/audio_facades.h"
#include "modes/pellix/weapons/gun/bullets_pool.h"
#include "services/ads/ads_service.h"
#include "services/analytics/analytic_service.h"
#include "services/unlocks/event_reward_handler.h"
#include "shell/levels/inter_level_ui.h"
#include "shell/levels/level_text_formatter.h"
#include "shell/progress/session_progress_service.h"
#include "shell/scenes/game_mode.h"
#include "shell/tutorial/tutorial.h"

namespace tarvelo::pellix {

using namespace engine;

void LevelSwitcher::Describe(Fields& fields) { fields.Required("audioFacade", _audioFacade); }

void LevelSwitcher::Initialize() {
    const GameComponents& game = _gameComponets;
    _levelContainer = Object().GetComponent<LevelContainer>();
    _levelContainer->Construct(*game.SessionProgressService, game.GameMode, *game.EventRewardHandler);
    _levelContainer->Initialize();
    // Has to follow the container's Initialize, which collects the levels that this switches off.
    _levelContainer->DeactivateLevels();

    game.Tutorial->Initialize(game.GameMode);
    game.InterLevelUI->ProvideHelpers(*game.PellixProgressionRule, std::make_unique<shell::PlainLevelTextFormatter>());
    game.InterLevelUI->Initialize();
    game.ReplayButton->Clicked.Subscribe(this, &LevelSwitcher::Replay);
    _audioFacade->PlayMusic();
}

void LevelSwitcher::StartLevel(bool hasInterstitial) {
    ClearLevel();
    _currentLevel = Instantiate(_levelContainer->GetCurrentLevel().Object())->GetComponent<LevelService>();
    // The templates are kept switched off, so the copy is switched on here.
    _currentLevel->Activate();
    _gameComponets.BackgroundImageSetter->SetImageByType(_currentLevel->BackgroundType());
    _currentLevel->Construct(_gameComponets);
    _currentLevel->Initialize();
    _currentLevel->StartBulletMiniGame();

    // Read after GetCurrentLevel, which may have set a finished event's count back to 0; the
    // tutorial then gets 1.
    _gameComponets.Tutorial->TryPlayTutorial(_levelContainer->GetCurrentLevelNumber());
    if (hasInterstitial) _gameComponets.AdsService->TryShowInterstitial();
}

void LevelSwitcher::SwitchLevel(bool isWin, bool isBossLevel) {
    _gameComponets.PlayerInput->ChangeState(InputState::Disable);
    // Both values are read before AdvanceLevel and captured by copy, so the delayed screen still
    // speaks of the level that ended. With 3 completed, the screen gets 3 and analytics gets 4,
    // while the container moves on to 4.
    const int levelNumber = _levelContainer->GetLevelsCompleted();
    const bool isLastLevel = _levelContainer->IsLastLevel();

    Tweens().DelayedCall(LevelEndDelay, [=, this] {
        if (isBossLevel && !isLastLevel) return SwitchScene();
        ShowScreen(isWin, levelNumber, isLastLevel);
    });

    // A loss leaves the count alone, so going on from its screen starts the same level again.
    if (!isWin) return;
    _levelContainer->AdvanceLevel();
    _gameComponets.AnalyticService->SendPellixLevelEndEvent(levelNumber + 1);
}

void LevelSwitcher::Replay() {
    // A level that has ended has its screen on the way.
    if (_currentLevel->State() == LevelState::Playing) StartLevel(false);
}

void LevelSwitcher::SkipLevel() {
    // A skipped level counts as completed: it is saved and can finish an event, but no level end
    // is sent to analytics.
    _levelContainer->AdvanceLevel();
    StartLevel(false);
}

void LevelSwitcher::ClearLevel() const {
    _gameComponets.BulletsPool->PushAllBullets();
    // At once, or the old level would share a physics step with the new one.
    if (_currentLevel) DestroyImmediate(_currentLevel->Object());
}

void LevelSwitcher::ShowScreen(bool isWin, int levelNumber, bool isLastLevel) {
    // Going on asks for an interstitial, while skipping does not.
    const auto goOn = [this] { SwitchScene(); };
    const auto skip = [this] { SkipLevel(); };
    _gameComponets.InterLevelUI->PlayerInterLevelSequence(isWin, levelNumber, goOn, skip, isLastLevel);
}

}  // namespace tarvelo::pellix
