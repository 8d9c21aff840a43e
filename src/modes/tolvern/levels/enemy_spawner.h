#pragma once

#include <functional>
#include <vector>

#include "engine/core/routine.h"
#include "modes/tolvern/scene/interfaces.h"

namespace tarvelo::engine {
class Fields;
}

namespace tarvelo::shell {
class ICoroutine;
}

namespace tarvelo::tolvern {

class CompositeRootTolvern;
struct Wave;

/// Plays a level's waves in order: spawns each enemy of a wave, waits until all of them are dead, and after the last
/// wave tells the level. While the figure is dead it pauses, and the enemies of the wave stand still.
class EnemySpawner : public engine::Tracked, public IEnemySpawner {
public:
    static constexpr int MidleLine = 1;               // the spawn point of the first of a wave, and of the mutant
    static constexpr float DelayBetweenCheck = 1.0F;  // seconds between two looks for the living

    void Describe(engine::Fields& fields);

    void Constuct(CompositeRootTolvern& compositeRoot, const std::vector<Wave>& waves, const IFactory& factory,
                  shell::ICoroutine& coroutine, std::function<void()> onAllEnemyDead);
    void Start();

    void Stop() override;
    void Continue() override;

    /// The enemies of the present wave, the dead among them, in the order in which they came.
    const std::vector<engine::Ref<BaseEnemyPresenter>>& Enemies() const { return _enemyPresenters; }

private:
    engine::Routine Spawn();
    void CreateEnemy(TolvernEnemiesType type, int index);
    bool AnyAlive() const;
    bool IsPaused() const { return _onPause; }

    engine::Ref<engine::GameObject> _container;
    std::vector<engine::Ref<engine::GameObject>> _spawnPoints;  // 0 is the boss's, 1 the middle line
    float _startDelay = 2;                                      // seconds
    std::vector<engine::Ref<BaseEnemyPresenter>> _enemyPresenters;

    engine::Ref<CompositeRootTolvern> _compositeRoot;
    engine::Ref<engine::Coroutine> _current;
    std::function<void()> _onAllEnemyDead;
    shell::ICoroutine* _coroutine = nullptr;
    const IFactory* _factory = nullptr;
    const std::vector<Wave>* _waves = nullptr;
    bool _onPause = false;
};

}  // namespace tarvelo::tolvern
