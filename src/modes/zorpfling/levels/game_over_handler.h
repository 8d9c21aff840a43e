#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace tarvelo::engine {
class CanvasGroup;
class Fields;
class GameObject;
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

namespace tarvelo::zorpfling {

class ZorpButtonsHandler;

/// Decides how a level ends: won when the last toilet dies, lost when the drones are spent first. A win saves, and
/// the first win of the last level completes the event.
class GameOverHandler : public engine::Tracked {
public:
    static constexpr float WaitLastShotTime = 5.0F;  // seconds of game time
    static constexpr float Delay = 1.3F;

    void Describe(engine::Fields& fields);
    void Construct(shell::CompositeMaster& master, ZorpButtonsHandler& buttons, int maxLevels, shell::ICoroutine& host);

    void OnRagdollsEnd();
    void OnAllEnemiesDead();

private:
    engine::Routine ShowLoss();
    engine::Routine ShowWin();
    void OpenPanel();

    engine::Ref<engine::StateAnimator> _animator;
    engine::Ref<engine::CanvasGroup> _gameOverGroup;
    engine::Ref<engine::CanvasGroup> _infoBarGroup;
    engine::Ref<engine::GameObject> _winText;
    engine::Ref<engine::GameObject> _loseText;
    engine::Ref<engine::GameObject> _unlockedText;
    engine::Ref<engine::GameObject> _rewardIcon;
    engine::Ref<engine::GameObject> _winIcon;
    engine::Ref<engine::GameObject> _loseIcon;
    ZorpButtonsHandler* _zorpButtonsHandler = nullptr;
    engine::Ref<shell::SessionProgressService> _sessionProgressService;
    shell::ICoroutine* _coroutine = nullptr;
    services::IEventRewardHandler* _eventRewardHandler = nullptr;
    bool _hasGameOver = false;
    bool _gameWin = false;
    int _maxLevels = 0;
};

}  // namespace tarvelo::zorpfling
