/*
 * Ends a level by showing a loss or a win, and records the win. Running out of ragdolls starts a
 * delayed loss that a win can still call off; once the loss is shown, a win is no longer accepted.
 * The two flags settle that race. A win also moves the saved level on and, after the last level,
 * unlocks the event's reward.
 */
#include "modes/zorpfling/levels/game_over_handler.h"

#include "engine/animation/skeleton/state_animator.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "modes/zorpfling/levels/zorp_buttons_handler.h"
#include "services/unlocks/event_reward_handler.h"
#include "shell/boot/composite_master.h"
#include "shell/progress/session_progress_service.h"
#include "shell/toolkit/coroutine_host.h"
#include "shell/toolkit/extentions_canvases.h"

namespace tarvelo::zorpfling {

using namespace engine;

namespace {

constexpr float FadeSeconds = 0.3F;
const std::string OpenTrigger = "Open";

}  // namespace

void GameOverHandler::Describe(Fields& fields) {
    fields.Required("animator", _animator);
    fields.Required("gameOverGroup", _gameOverGroup);
    fields.Required("infoBarGroup", _infoBarGroup);
    fields.Required("winText", _winText);
    fields.Required("loseText", _loseText);
    fields.Required("unlockedText", _unlockedText);
    fields.Required("rewardIcon", _rewardIcon);
    fields.Required("winIcon", _winIcon);
    fields.Required("loseIcon", _loseIcon);
}

void GameOverHandler::Construct(shell::CompositeMaster& master, ZorpButtonsHandler& buttons, int maxLevels,
                                shell::ICoroutine& host) {
    _zorpButtonsHandler = &buttons;
    _maxLevels = maxLevels;
    _coroutine = &host;
    _eventRewardHandler = &master.EventRewardHandler();
    _sessionProgressService = &master.SessionProgressService();
    // Everything that depends on the outcome starts hidden; ShowLoss and ShowWin turn on what they
    // need.
    for (const auto& shown : {_winText, _loseText, _winIcon, _loseIcon, _rewardIcon, _unlockedText}) {
        shown->SetActive(false);
    }
    // A fade of 0 hides the panel at once, before the level is seen.
    shell::ExtentionsCanvases::DisableGroup(_gameOverGroup, 0);
}

void GameOverHandler::OpenPanel() {
    shell::ExtentionsCanvases::DisableGroup(_infoBarGroup, FadeSeconds);
    _animator->SetTrigger(OpenTrigger);
}

void GameOverHandler::OnRagdollsEnd() {
    OpenPanel();
    _coroutine->StartCoroutine(ShowLoss());
}

// The wait gives the last shot time to finish off the remaining toilets.
Routine GameOverHandler::ShowLoss() {
    co_await Seconds(WaitLastShotTime);
    // _gameWin is set as soon as the last enemy dies, not when the win is shown, so this holds
    // even while ShowWin is still waiting.
    if (_gameWin) co_return;
    shell::ExtentionsCanvases::EnableGroup(_gameOverGroup, FadeSeconds);
    _loseText->SetActive(true);
    _loseIcon->SetActive(true);
    // From here on OnAllEnemiesDead returns at once, so a late kill cannot turn a displayed loss
    // into a win.
    _hasGameOver = true;
    _zorpButtonsHandler->ShowRestartButton();
}

void GameOverHandler::OnAllEnemiesDead() {
    if (_hasGameOver) return;
    _gameWin = true;
    OpenPanel();
    _coroutine->StartCoroutine(ShowWin());
}

// Nothing is saved until the last line, so a win whose routine is stopped during the wait is not
// recorded.
Routine GameOverHandler::ShowWin() {
    co_await Seconds(Delay);
    shell::ZorpflingData record = _sessionProgressService->ZorpflingData();
    // These raise a local copy. The looped count is not reset when the list starts over, unlike
    // the plain one.
    ++record.ZorpflingEventLevelCompleted;
    ++record.ZorpflingEventLevelCompletedLooped;
    shell::ExtentionsCanvases::EnableGroup(_gameOverGroup, FadeSeconds);
    _winText->SetActive(true);

    // Read again from the service, this still holds the number before the win, which is the
    // zero-based index of the level just won.
    const shell::ZorpflingData stored = _sessionProgressService->ZorpflingData();
    int won = stored.ZorpflingEventLevelCompleted;
    if (won < 0) {
        // A damaged save below the list played the first level, and goes on from there.
        won = 0;
        // A stored -3 would otherwise have been raised to -2; level 0 counts as won, so the next
        // is 1.
        record.ZorpflingEventLevelCompleted = 1;
    }
    // With 10 levels, winning index 8 saves 9 and offers the next level; winning index 9 takes the
    // other branch.
    if (won < _maxLevels - 1) {
        _winIcon->SetActive(true);
        _zorpButtonsHandler->ShowNextButton();
    } else {
        // The reward is given the first time through the list. On later rounds the last level ends
        // like any other win.
        if (stored.EventDone) {
            _zorpButtonsHandler->ShowNextButton();
            _winIcon->SetActive(true);
        } else {
            _rewardIcon->SetActive(true);
            _unlockedText->SetActive(true);
            // The unlock message takes the place of the win text turned on above.
            _winText->SetActive(false);
            _zorpButtonsHandler->OnEventEnd();
            _eventRewardHandler->OnEventDone(shell::EventName::ZorpToilets);
        }
        // Replaces the raised number, so the next game starts the list from its first level.
        record.ZorpflingEventLevelCompleted = 0;
        record.EventDone = true;
    }
    _sessionProgressService->SetZorpflingData(record);
}

}  // namespace tarvelo::zorpfling
