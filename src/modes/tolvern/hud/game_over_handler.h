/*
 * Turns the two outcomes of a level into the end panel, holding the panel's parts and the state of
 * the ending. Construct must run before either outcome is reported, since it stores the pointers
 * they use and resets the screen. The collaborators are borrowed, so they have to outlive this
 * object.
 */
#pragma once

#include <functional>

#include "engine/core/routine.h"

namespace tarvelo::engine {
class CanvasGroup;
class Fields;
class GameObject;
class Image;
class Label;
class StateAnimator;
}  // namespace tarvelo::engine

namespace tarvelo::services {
class IEventRewardHandler;
}

namespace tarvelo::shell {
class CompositeMaster;
class ICoroutine;
class SessionProgressService;
}  // namespace tarvelo::shell

namespace tarvelo::tolvern {

class ButtonsHandler;

/// The end of a level: the win, which is saved, or the death, which offers a revive.
class GameOverHandler : public engine::Tracked {
public:
    static constexpr float Delay = 2.0F;  // seconds from the last death to the win panel

    void Describe(engine::Fields& fields);
    void Construct(shell::CompositeMaster& master, ButtonsHandler& buttonsHandler, int maxLevels,
                   shell::ICoroutine& coroutine);

    void OnStarted();
    void OnAllWavesDone();
    void OnPlayerDead(std::function<void()> onRevived);
    void OnOpenAnimation();

    // Set as soon as the last wave is done, and not cleared by OnStarted.
    bool GameWin = false;
    // True from the lose panel until a revive; a win does not set it.
    bool HasGameOver() const { return _hasGameOver; }

private:
    engine::Routine Win();
    engine::Routine Lose(std::function<void()> onRevived);

    engine::Ref<engine::CanvasGroup> _playerUI;
    engine::Ref<engine::StateAnimator> _animator;
    engine::Ref<engine::CanvasGroup> _gameOverGroup;
    engine::Ref<engine::GameObject> _winText;
    engine::Ref<engine::GameObject> _loseText;
    // Shown in place of the win text when the list is finished for the first time.
    engine::Ref<engine::GameObject> _unlockedText;
    engine::Ref<engine::GameObject> _rewardIcon;
    engine::Ref<engine::GameObject> _winIcon;
    engine::Ref<engine::GameObject> _loseIcon;
    ButtonsHandler* _buttonsHandler = nullptr;
    shell::SessionProgressService* _sessionProgressService = nullptr;
    shell::ICoroutine* _coroutine = nullptr;
    services::IEventRewardHandler* _eventRewardHandler = nullptr;
    // Set from the death until the restart button shows or a revive stops the routine.
    engine::Ref<engine::Coroutine> _lose;
    bool _hasGameOver = false;
    int _maxLevels = 0;
};

}  // namespace tarvelo::tolvern
