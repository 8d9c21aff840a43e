/*
 * Turns each change of level state into its effects: panels first, then the camera on a loss or
 * the saved progress on a win. The constructor runs the same path, so a new level asks for its
 * Start panels at once.
 */
#include "modes/velkin/levels/level_states_presenter.h"

#include "modes/velkin/hud/hud_presenter.h"
#include "modes/velkin/scene/cameras_handler.h"
#include "services/unlocks/event_reward_handler.h"
#include "shell/progress/event_data.h"
#include "shell/progress/session_progress_service.h"

namespace tarvelo::velkin {

LevelStatesPresenter::LevelStatesPresenter(const LevelComponents& components, bool isBossLevel)
    : _panelsHandler(components.PanelsHandler),
      _cameraHandler(components.PlayerCameraHandler),
      _rewardHandler(components.EventRewardHandler),
      _data(components.SessionProgressService->VelkinEventData()),
      _sessionProgressService(components.SessionProgressService),
      _isBossLevel(isBossLevel) {
    OnStateChanged();
}

void LevelStatesPresenter::ChangeState(LevelState state) {
    _currentState = state;
    OnStateChanged();
}

void LevelStatesPresenter::OnDie() {
    // A level that has been won and saved stays won.
    if (_currentState == LevelState::Win) return;
    _currentState = LevelState::Loose;
    OnStateChanged();
}

void LevelStatesPresenter::OnStateChanged() {
    if (_panelsHandler) {
        _panelsHandler->DisablePanels();
        _panelsHandler->EnablePanelByState(_currentState);
    }
    if (_currentState == LevelState::Loose && _cameraHandler) _cameraHandler->DisconnectPlayerCamera();
    if (_currentState == LevelState::Win) {
        // Runs on each entry into Win, even from Win, so a win must be reported once;
        // FinishTrigger sees to that with its own flag. From saved index 3 it stores 4, which the
        // next load builds.
        _data.CurrentLevel += 1;
        if (_isBossLevel) _rewardHandler->OnEventDone(shell::EventName::Velkin);
        _sessionProgressService->SetVelkinEventData(_data);
    }
}

}  // namespace tarvelo::velkin
