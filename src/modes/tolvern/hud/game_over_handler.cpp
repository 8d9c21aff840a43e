/*
 * Plays the two endings of a level as timed coroutines on a borrowed host. A win waits, counts the
 * level, shows the panel and saves; a death shows the panel, offers a revive and, a second later,
 * a restart. The two share the panel, and _hasGameOver keeps the end of the waves from turning a
 * shown defeat into a win. A revive stops the defeat routine if it still runs, resumes play
 * through the caller's callback and puts the screen back with OnStarted, the same reset that
 * Construct uses.
 */
#include "modes/tolvern/hud/game_over_handler.h"

#include "engine/animation/skeleton/state_animator.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "modes/tolvern/hud/buttons_handler.h"
#include "services/unlocks/event_reward_handler.h"
#include "shell/boot/composite_master.h"
#include "shell/progress/event_data.h"
#include "shell/progress/minigame_data.h"
#include "shell/progress/session_progress_service.h"
#include "shell/toolkit/coroutine_host.h"
#include "shell/toolkit/extentions_canvases.h"

namespace tarvelo::tolvern {

using namespace engine;
namespace Canvases = shell::ExtentionsCanvases;

namespace {

constexpr const char* Open = "Open";
constexpr float FadeTime = 0.3F;     // seconds
constexpr float LosePanelDelay = 1;  // seconds after the death
constexpr float RestartDelay = 1;    // seconds after the lose panel

}  // namespace

void GameOverHandler::Describe(Fields& fields) {
    fields.Required("playerUI", _playerUI);
    fields.Required("animator", _animator);
    fields.Required("gameOverGroup", _gameOverGroup);
    fields.Required("winText", _winText);
    fields.Required("loseText", _loseText);
    fields.Required("unlockedText", _unlockedText);
    fields.Required("rewardIcon", _rewardIcon);
    fields.Required("winIcon", _winIcon);
    fields.Required("loseIcon", _loseIcon);
}

void GameOverHandler::Construct(shell::CompositeMaster& master, ButtonsHandler& buttonsHandler, int maxLevels,
                                shell::ICoroutine& coroutine) {
    _buttonsHandler = &buttonsHandler;
    _sessionProgressService = &master.SessionProgressService();
    _eventRewardHandler = &master.EventRewardHandler();
    _coroutine = &coroutine;
    _maxLevels = maxLevels;
    OnStarted();
}

void GameOverHandler::OnStarted() {
    _hasGameOver = false;
    for (const auto& shown : {_winText, _loseText, _winIcon, _loseIcon, _rewardIcon, _unlockedText}) {
        shown->SetActive(false);
    }
    Canvases::EnableGroup(_playerUI, 0);
    Canvases::DisableGroup(_gameOverGroup, 0);
}

void GameOverHandler::OnOpenAnimation() { _animator->SetTrigger(Open); }

void GameOverHandler::OnAllWavesDone() {
    if (_hasGameOver) return;
    // Raised before the wait, so PlayerAim refuses new shots at once and not when the panel
    // appears two seconds later.
    GameWin = true;
    Canvases::DisableGroup(_playerUI, FadeTime);
    OnOpenAnimation();
    _coroutine->StartCoroutine(Win());
}

Routine GameOverHandler::Win() {
    co_await Seconds(Delay);
    shell::TolvernData& data = _sessionProgressService->TolvernData();
    data.TolvernEventLevelCompleted += 1;
    // Unlike the counter above, this one is not reset at the end of the list, so the number on the
    // HUD keeps growing.
    data.TolvernEventLevelCompletedLooped += 1;
    Canvases::EnableGroup(_gameOverGroup, FadeTime);
    _winText->SetActive(true);

    // With _maxLevels at 5, winning at a counter of 4 makes it 5, and 5 > 4 closes the list; the
    // counter then returns to 0.
    if (data.TolvernEventLevelCompleted > _maxLevels - 1) {
        // EventDone is read before it is set below, so the reward comes on the first pass through
        // the list and later passes end as a plain win.
        if (data.EventDone) {
            _buttonsHandler->ShowNextButton();
            _winIcon->SetActive(true);
        } else {
            _rewardIcon->SetActive(true);
            _unlockedText->SetActive(true);
            _winText->SetActive(false);
            _buttonsHandler->OnEventEnd();
            _eventRewardHandler->OnEventDone(shell::EventName::Tolvern);
        }
        data.TolvernEventLevelCompleted = 0;
        data.EventDone = true;
    } else {
        _winIcon->SetActive(true);
        _buttonsHandler->ShowNextButton();
    }
    // data is a reference got from the service, so a copy is passed and not that same object.
    _sessionProgressService->SetTolvernData(shell::TolvernData(data));
}

void GameOverHandler::OnPlayerDead(std::function<void()> onRevived) {
    OnOpenAnimation();
    Canvases::DisableGroup(_playerUI, FadeTime);
    _lose = _coroutine->StartCoroutine(Lose(std::move(onRevived)));
}

Routine GameOverHandler::Lose(std::function<void()> onRevived) {
    co_await Seconds(LosePanelDelay);
    Canvases::EnableGroup(_gameOverGroup, FadeTime);
    _loseText->SetActive(true);
    _loseIcon->SetActive(true);
    _hasGameOver = true;
    // onRevived is captured by value, as the click may come after this routine has ended and its
    // parameter is gone. Within RestartDelay _lose is still set and gets stopped; later it is null
    // and there is nothing to stop.
    _buttonsHandler->ShowReviveButton([this, onRevived] {
        // The rest of this routine would bring the restart back into play.
        if (_lose) _coroutine->StopCoroutine(_lose);
        _lose = nullptr;
        onRevived();
        OnStarted();
    });
    co_await Seconds(RestartDelay);
    _buttonsHandler->ShowRestartButton();
    _lose = nullptr;
}

}  // namespace tarvelo::tolvern
