/*
 * Builds one run of the game from saved progress. LevelsPresenter passes its level list to
 * LevelSpawner, which picks a template by the saved index, instantiates it and has the Level
 * construct itself. The Level makes its state presenter first, then the finish trigger and the
 * characters, then the parkour triggers, which need the spawned player. The state presenter
 * travels back up through a callback, all within one call of LevelsPresenter::Construct.
 */
#include "modes/velkin/levels/level.h"

#include "engine/animation/spline_path.h"
#include "engine/content/content_library.h"
#include "engine/content/fields.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "modes/velkin/enemies/characters_spawner.h"
#include "modes/velkin/levels/level_states_presenter.h"
#include "modes/velkin/levels/triggers.h"
#include "modes/velkin/obstacles/obstacles.h"
#include "modes/velkin/player/foot_steps_particle_handler.h"
#include "modes/velkin/player/player_character_presenter.h"
#include "modes/velkin/weapons/player_weapon.h"
#include "shell/progress/session_progress_service.h"

namespace tarvelo::velkin {

using namespace engine;

// Defined here, where the types behind the header's unique_ptr members are complete.
Level::Level() = default;
Level::~Level() = default;

void Level::Describe(Fields& fields) {
    fields.Required("spline", _spline);
    fields.Required("spawner", _spawner);
    fields.Required("finishTrigger", _finishTrigger);
    fields.Required("parcourTriggers", _parcourTriggers);
    fields.Required("playerPoint", _playerPoint);
    fields.Optional("enemyPoints", _enemyPoints);
    fields.Optional("hostagesPoints", _hostagesPoints);
    fields.Optional("bossFlyAwayPoint", _bossFlyAwayPoint);
    fields.Optional("hasHostages", _hasHostages);
    fields.Optional("isBossLevel", _isBossLevel);
    fields.Required("playerContainer", PlayerContainer);
    fields.Required("enemiesContainer", EnemiesContainer);
    fields.Required("hostageContainer", HostageContainer);
    fields.Required("bulletsOnLevel", _bulletsOnLevel);
}

Ref<LevelStatesPresenter> Level::StatesPresenter() const { return _levelStatesPresenter.get(); }

void Level::Construct(const LevelComponents& components, PlayerSpawnedCallback onPlayerSpawned,
                      const LevelConstructedCallback& onLevelConstructed) {
    // Comes first because the finish trigger, the spawner and the death callbacks all take it; its
    // constructor already asks for the Start panels.
    _levelStatesPresenter = std::make_unique<LevelStatesPresenter>(components, _isBossLevel);
    _triggersHandler = std::make_unique<TriggersHandler>(_parcourTriggers);
    const Ref<LevelStatesPresenter> states = _levelStatesPresenter.get();
    _finishTrigger->Construct(components.PlayerCameraHandler, states);
    _spawner->Construct(_spline, std::move(onPlayerSpawned), states, _isBossLevel);
    // The death callback holds a Ref and tests it on each call, so a death reported after the
    // state presenter is gone does nothing.
    _spawner->SpawnPlayer(
        PlayerContainer, _playerPoint,
        [states] {
            if (states) states->OnDie();
        },
        _bulletsOnLevel, components.BulletClipView);
    _spawner->SpawnEnemies(EnemiesContainer, _enemyPoints, components.Bar, _bossFlyAwayPoint);
    if (_hasHostages) {
        _spawner->SpawnHostage(HostageContainer, _hostagesPoints, [states] {
            if (states) states->OnDie();
        });
    }
    ConstructTriggers();
    // The explosives find their blasts' settings.
    for (const Ref<ObstacleBase>& obstacle : Object().GetComponentsInChildren<ObstacleBase>()) obstacle->Initialize();
    if (onLevelConstructed) onLevelConstructed(states);
    // The scale belongs to the shared clock, and a run lost during a trigger's slow motion can
    // leave it at 0.5, so each new level sets it back.
    Time().SetScale(1);
}

void Level::ConstructTriggers() const {
    const Ref<PlayerCharacterPresenter> player = _spawner->SpawnedPlayer();
    for (std::size_t i = 0; i < _parcourTriggers.size(); ++i) {
        // One object serves as both state changer and current state. The index must match the
        // trigger's place in the list given to TriggersHandler, which uses it to unlock the next
        // one.
        _parcourTriggers[i]->Construct(_levelStatesPresenter.get(), _levelStatesPresenter.get(),
                                       player->BulletClipFiller(), player->ParticleStarter(), static_cast<int>(i));
    }
}

void LevelsListConfig::Describe(Fields& fields) { fields.Required("levels", Levels); }

void LevelSpawner::Describe(Fields& fields) { fields.Optional("levels", _levels); }

void LevelSpawner::Construct(const LevelComponents& components, Config<LevelsListConfig> levels,
                             PlayerSpawnedCallback onPlayerSpawned, LevelConstructedCallback onLevelConstructed) {
    _levels = levels;
    _data = components.SessionProgressService->VelkinEventData();
    const int count = static_cast<int>(_levels->Levels.size());
    // A negative index can only come from a damaged file: it starts over, as after the last level.
    if (_data.CurrentLevel >= count || _data.CurrentLevel < 0) {
        // With 10 levels, winning index 9 saves 10, which is not below the count, so play returns
        // to index 0.
        _data.CurrentLevel = 0;
        // Saved before the level is built, since LevelStatesPresenter reads the progress afresh
        // and adds one on a win: from an unsaved 10 it would store 11, and the player would start
        // at index 0 again.
        components.SessionProgressService->SetVelkinEventData(_data);
    }
    _currentLevelNumber = _data.CurrentLevel;
    OnPlayerSpawnedCallback = std::move(onPlayerSpawned);
    LoadLevel(components, onLevelConstructed);
}

void LevelSpawner::LoadLevel(const LevelComponents& components, const LevelConstructedCallback& onLevelConstructed) {
    _currentLevel = Instantiate(_levels->GetLevelByIndex(_currentLevelNumber), Object());
    _currentLevel->Construct(components, OnPlayerSpawnedCallback, onLevelConstructed);
}

void LevelsPresenter::Describe(Fields& fields) {
    fields.Required("levels", _levels);
    fields.Required("levelSpawner", _levelSpawner);
}

void LevelsPresenter::Construct(const LevelComponents& components, PlayerSpawnedCallback onPlayerSpawned) {
    // The callback runs before this call returns, so StateChanger() is set as soon as Construct is
    // done.
    _levelSpawner->Construct(components, _levels, std::move(onPlayerSpawned),
                             [this](Ref<IStateChanger> stateChanger) { OnLevelConstructed(stateChanger); });
}

}  // namespace tarvelo::velkin
