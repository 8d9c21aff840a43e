/*
 * Runs the break between two levels: draws the pay, credits it, picks a screen and resumes the
 * game once that screen closes. `Construct` and `ProvideHelpers` supply the services and rules,
 * and `Initialize` then wires the screens, so `Construct` must come before it. Control returns
 * through the screen's deactivation callback, which is set anew for each sequence.
 */
#include "shell/levels/inter_level_ui.h"

#include <utility>

#include "engine/content/fields.h"
#include "engine/ui/canvas.h"
#include "services/ads/ads_service.h"
#include "shell/coins/coins_service.h"
#include "shell/levels/coins_screens.h"
#include "shell/levels/event_win_screen.h"
#include "shell/levels/level_end_screen.h"
#include "shell/levels/progression_rule.h"
#include "shell/sound/global_audio.h"

namespace tarvelo::shell {

using namespace engine;

void InterLevelUI::Describe(Fields& fields) {
    fields.Required("winScreen", _winScreen);
    fields.Required("loseScreen", _loseScreen);
    fields.Required("eventWinScreen", _eventWinScreen);
    fields.Required("audioFacade", _audioFacade);
    fields.Optional("mainCanvas", _mainCanvas);
}

void InterLevelUI::Construct(CoinsService& coins, services::AdsService& ads, GlobalAudioService& audio, GameMode mode) {
    _coinsService = coins;
    _adsService = ads;
    _gameMode = mode;
    _audioFacade->Construct(audio);
}

void InterLevelUI::ProvideHelpers(ProgressionRule& rewardRule, std::unique_ptr<LevelTextFormatter> formatter) {
    _progressionRule = rewardRule;
    _currentLevelTextFormatter = std::move(formatter);
}

void InterLevelUI::Initialize() {
    // Constructing a screen subscribes to its video button, so this is meant to run once per
    // screen.
    _winScreen->Construct(*_audioFacade, *_adsService);
    _loseScreen->Construct(*_audioFacade, *_adsService);
    _eventWinScreen->Construct(*_audioFacade, *_adsService);
    _eventWinScreen->SetMode(_gameMode);
    // The rule is read when the video ends, not here. The amount comes on top of the win pay
    // already credited.
    _winScreen->OnRewardedCompleted = [this] { _coinsService->AddCoins(_progressionRule->CoinsForRewardedAd()); };
}

void InterLevelUI::PlayerInterLevelSequence(bool hasWon, int levelNumber, Callback callback,
                                            Callback loseRewardedCallback, bool isLastLevel) {
    // Must precede the preparation: the credit, the text on the screen and the video's bonus all
    // use this one draw.
    _progressionRule->Initialize();
    LevelEndScreen& screen = hasWon ? PrepareWin(isLastLevel) : PrepareLose(std::move(loseRewardedCallback));

    ShowMainCanvas(false);
    // Set before activation, so the way back is in place by the time the player can close the
    // screen.
    ContinueAfter(screen, std::move(callback));
    screen.Activate(levelNumber, *_currentLevelTextFormatter);
}

LevelEndScreen& InterLevelUI::PrepareWin(bool isLastLevel) {
    // The last level of an event shows its reward instead and pays no coins here. In the default
    // mode the last level is treated like any other.
    if (isLastLevel && _gameMode != GameMode::Default) return *_eventWinScreen;

    _coinsService->AddCoins(_progressionRule->CoinsForWin());
    _winScreen->SetCoins(_progressionRule->CoinsForWin());
    _winScreen->SetRewardedText(_progressionRule->RewardedAdText());
    return *_winScreen;
}

LevelEndScreen& InterLevelUI::PrepareLose(Callback rewardedCallback) {
    // Replaced at each loss, since the callback belongs to this sequence.
    _loseScreen->OnRewardedCompleted = [this, skip = std::move(rewardedCallback)] {
        // The normal continuation is swapped out before the screen closes; in the reverse order,
        // closing could run the one for a plain loss.
        ContinueAfter(*_loseScreen, skip);
        _loseScreen->Deactivate();
    };
    _coinsService->AddCoins(_progressionRule->CoinsForLose());
    _loseScreen->SetCoins(_progressionRule->CoinsForLose());
    return *_loseScreen;
}

void InterLevelUI::ContinueAfter(LevelEndScreen& screen, Callback callback) {
    screen.OnDeactivationCallback = [this, next = std::move(callback)] {
        // The canvas is back before the mode's own code continues.
        ShowMainCanvas(true);
        next();
    };
}

void InterLevelUI::ShowMainCanvas(bool isShown) const {
    if (_mainCanvas) _mainCanvas->SetEnabled(isShown);
}

}  // namespace tarvelo::shell
