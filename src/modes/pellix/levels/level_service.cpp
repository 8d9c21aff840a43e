/*
 * Builds a level from the services among its children and settles its outcome. Construct has to
 * come before Initialize, which may use the stored components, and StartBulletMiniGame needs the
 * services that Initialize finds. The state leaves Playing only once, so whichever of win and loss
 * comes first stands.
 */
#include "modes/pellix/levels/level_service.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "modes/pellix/bubbles/pellix_wallet_presenter.h"
#include "modes/pellix/enemies/enemies_service.h"
#include "modes/pellix/hostages/hostage_service.h"
#include "modes/pellix/levels/level_switcher.h"
#include "modes/pellix/obstacles/obstacle_service.h"
#include "modes/pellix/player/character.h"
#include "modes/pellix/player/character_service.h"
#include "shell/progress/session_progress_service.h"

namespace tarvelo::pellix {

using namespace engine;

void LevelService::Describe(Fields& fields) {
    fields.Optional("delay", _delay);
    fields.Optional("backgroundType", _backgroundType);
    fields.Optional("bulletsForLevel", _bulletsForLevel);
}

void LevelService::Initialize() {
    _enemiesService = Object().GetComponentInChildren<EnemiesService>();
    _obstacleService = Object().GetComponentInChildren<ObstacleService>();
    _characterService = Object().GetComponentInChildren<CharacterService>();
    _hostageService = Object().GetComponentInChildren<HostageService>();
    _walletPresenter = Object().GetComponentInChildren<PellixWalletPresenter>();
    if (_walletPresenter) _walletPresenter->Construct(*_gameComponets.SessionProgressService);
}

void LevelService::StartBulletMiniGame() {
    _enemiesService->Initialize();
    _obstacleService->Construct(_gameComponets);
    _hostageService->Initialize();
    _characterService->CreateCharacter(_gameComponets, *this);
    _hostageService->Construct(_gameComponets, *this);
    // Uses the points found by Initialize and the factory and audio stored by Construct, so it
    // comes after both.
    _hostageService->Generate();
    // After the character, whom they face.
    _enemiesService->Construct(_gameComponets);
    _enemiesService->ConstructOld(*this);
}

void LevelService::Activate() { Object().SetActive(true); }

void LevelService::Deactivate() { Object().SetActive(false); }

Character& LevelService::GetCharacter() const { return _characterService->GetCharacter(); }

void LevelService::CompleteLevel(bool isBoss) {
    if (_levelState != LevelState::Playing) return;
    // Set before anything is told, so that a call coming back during the steps below returns at
    // the check.
    _levelState = LevelState::Win;
    _gameComponets.LevelSwitcher->SwitchLevel(true, isBoss);
    _hostageService->Win();
    Finished();
}

void LevelService::FailLevel() {
    if (_levelState != LevelState::Playing) return;
    _levelState = LevelState::Lose;
    // With false for the boss, a loss gets its screen in a boss level too.
    _gameComponets.LevelSwitcher->SwitchLevel(false, false);
    _hostageService->Lose();
}

void LevelService::PreFailLevel() {
    // A win during the wait stands: with the default 2 seconds and a win after 1.5, the call at 2
    // finds the state Win and returns.
    Invoke(_delay, [this] { FailLevel(); });
}

}  // namespace tarvelo::pellix
