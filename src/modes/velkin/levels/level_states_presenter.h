/*
 * Declares the holder of the level's state, which triggers read and change through two narrow
 * interfaces while deaths come in through OnDie.
 */
#pragma once

#include "modes/velkin/levels/level_components.h"
#include "modes/velkin/levels/level_state.h"
#include "shell/progress/minigame_data.h"

namespace tarvelo::velkin {

/// The level's state, what each change shows, and the save rule of a win.
class LevelStatesPresenter : public engine::Tracked, public IStateChanger, public ICurrentState {
public:
    LevelStatesPresenter(const LevelComponents& components, bool isBossLevel);

    void ChangeState(LevelState state) override;
    LevelState CurrentState() const override { return _currentState; }
    // Not the same as ChangeState(Loose), which would also turn a won level into a lost one.
    void OnDie();

private:
    void OnStateChanged();

    LevelState _currentState = LevelState::Start;
    engine::Ref<IPanelsHandler> _panelsHandler;
    engine::Ref<IPlayerCameraHandler> _cameraHandler;
    services::IEventRewardHandler* _rewardHandler = nullptr;
    // Read when the level is built and written back whole on a win.
    shell::VelkinEventData _data;
    shell::SessionProgressService* _sessionProgressService = nullptr;
    bool _isBossLevel = false;
};

}  // namespace tarvelo::velkin
