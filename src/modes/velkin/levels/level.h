/*
 * Declares a level, the list of level templates and the two components that choose and build one.
 * A Level carries the scene references named in Describe and, from Construct on, owns the
 * presenter of its state and the handler of its triggers. LevelSpawner keeps the chosen index and
 * the built level. LevelsPresenter sits on top, holding the list and the state changer that
 * callers fetch after Construct.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/content/config.h"
#include "engine/content/template.h"
#include "modes/velkin/levels/level_components.h"
#include "modes/velkin/levels/level_state.h"
#include "shell/progress/minigame_data.h"
#include "shell/toolkit/coroutine_host.h"

namespace tarvelo::engine {
class SplinePath;
}

namespace tarvelo::velkin {

class CharactersSpawner;
class EnemyPlacer;
class FinishTrigger;
class LevelStatesPresenter;
class ParcourTrigger;
class PlayerCharacterPresenter;
class TriggersHandler;

using PlayerSpawnedCallback = std::function<void(PlayerCharacterPresenter&)>;
using LevelConstructedCallback = std::function<void(engine::Ref<IStateChanger>)>;

/// One run: the path over its ground, its triggers, and the points where its characters stand.
class Level : public shell::CoroutineHost<>, public ILevelInfo {
public:
    Level();
    ~Level() override;

    void Describe(engine::Fields& fields) override;
    void Construct(const LevelComponents& components, PlayerSpawnedCallback onPlayerSpawned,
                   const LevelConstructedCallback& onLevelConstructed);

    int BulletsOnLevel() const override { return _bulletsOnLevel; }
    bool IsBossLevel() const override { return _isBossLevel; }
    // Null until Construct has run, and owned by the level, so keep the returned Ref and not a raw
    // pointer.
    engine::Ref<LevelStatesPresenter> StatesPresenter() const;
    engine::Ref<CharactersSpawner> Spawner() const { return _spawner; }
    engine::Ref<engine::SplinePath> Spline() const { return _spline; }
    const std::vector<engine::Ref<ParcourTrigger>>& ParcourTriggers() const { return _parcourTriggers; }
    engine::Ref<FinishTrigger> Finish() const { return _finishTrigger; }

    // Where the characters go.
    engine::Ref<engine::GameObject> PlayerContainer;
    engine::Ref<engine::GameObject> EnemiesContainer;
    engine::Ref<engine::GameObject> HostageContainer;

private:
    void ConstructTriggers() const;

    engine::Ref<engine::SplinePath> _spline;
    engine::Ref<CharactersSpawner> _spawner;
    engine::Ref<FinishTrigger> _finishTrigger;
    // The order of this list is the order of play: entering one trigger enables the next, and a
    // trigger's index is its place here.
    std::vector<engine::Ref<ParcourTrigger>> _parcourTriggers;
    engine::Ref<engine::GameObject> _playerPoint;
    std::vector<engine::Ref<EnemyPlacer>> _enemyPoints;
    std::vector<engine::Ref<engine::GameObject>> _hostagesPoints;
    engine::Ref<engine::GameObject> _bossFlyAwayPoint;
    // Decides alone whether a hostage is spawned; filled hostage points do nothing while it is
    // false.
    bool _hasHostages = false;
    bool _isBossLevel = false;
    int _bulletsOnLevel = 0;

    std::unique_ptr<LevelStatesPresenter> _levelStatesPresenter;
    // The level calls nothing on it after making it; it is kept because the triggers' events call
    // back into it during the run.
    std::unique_ptr<TriggersHandler> _triggersHandler;
};

struct LevelsListConfig {
    std::vector<engine::Template<Level>> Levels;

    void Describe(engine::Fields& fields);
    // Throws std::out_of_range for a bad index, a negative one included, since the cast turns -1
    // into the largest size_t. An empty list fails here too, as LevelSpawner then asks for index
    // 0.
    const engine::Template<Level>& GetLevelByIndex(int index) const {
        return Levels.at(static_cast<std::size_t>(index));
    }
};

/// Builds the level whose index the save holds.
class LevelSpawner : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(const LevelComponents& components, engine::Config<LevelsListConfig> levels,
                   PlayerSpawnedCallback onPlayerSpawned, LevelConstructedCallback onLevelConstructed);

    engine::Ref<Level> CurrentLevel() const { return _currentLevel; }
    int CurrentLevelNumber() const { return _currentLevelNumber; }

private:
    void LoadLevel(const LevelComponents& components, const LevelConstructedCallback& onLevelConstructed);

    int _currentLevelNumber = 0;
    engine::Config<LevelsListConfig> _levels;
    // A copy of the progress; LevelStatesPresenter has its own and saves that one on a win, so
    // this does not follow later changes.
    shell::VelkinEventData _data;
    PlayerSpawnedCallback OnPlayerSpawnedCallback;
    engine::Ref<Level> _currentLevel;
};

class LevelsPresenter : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(const LevelComponents& components, PlayerSpawnedCallback onPlayerSpawned);

    engine::Ref<velkin::LevelSpawner> LevelSpawner() const { return _levelSpawner; }
    engine::Ref<IStateChanger> StateChanger() const { return _stateChanger; }

private:
    void OnLevelConstructed(engine::Ref<IStateChanger> stateChanger) { _stateChanger = stateChanger; }

    engine::Config<LevelsListConfig> _levels;
    engine::Ref<velkin::LevelSpawner> _levelSpawner;
    engine::Ref<IStateChanger> _stateChanger;
};

}  // namespace tarvelo::velkin
