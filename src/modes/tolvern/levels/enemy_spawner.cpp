/*
 * Runs the waves of a level in one coroutine that spawns, waits for the enemies to die and at last
 * calls back. Stop and Continue do not touch that coroutine: they flip _onPause, which it polls
 * between its waits, and pass the news to the enemies present. The list of enemies ties the parts
 * together: CreateEnemy fills it, AnyAlive looks through it, and Spawn empties it between waves.
 * Constuct must come before Start, as the routine uses the pointers it stores.
 */
#include "modes/tolvern/levels/enemy_spawner.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/names.h"
#include "engine/core/random.h"
#include "modes/tolvern/boss/boss_enemy_presenter.h"
#include "modes/tolvern/enemies/enemy_presenter.h"
#include "modes/tolvern/enemies/mutant_enemy_presenter.h"
#include "modes/tolvern/levels/level_config.h"
#include "modes/tolvern/scene/composite_root_tolvern.h"
#include "shell/toolkit/coroutine_host.h"

namespace tarvelo::tolvern {

using namespace engine;

namespace {

constexpr int BossLine = 0;

}  // namespace

void EnemySpawner::Describe(Fields& fields) {
    fields.Required("container", _container);
    fields.Required("spawnPoints", _spawnPoints);
    fields.Optional("startDelay", _startDelay);
}

void EnemySpawner::Constuct(CompositeRootTolvern& compositeRoot, const std::vector<Wave>& waves,
                            const IFactory& factory, shell::ICoroutine& coroutine,
                            std::function<void()> onAllEnemyDead) {
    _compositeRoot = compositeRoot;
    // Waves and factory are held by pointer, so they must live as long as the routine.
    _waves = &waves;
    _factory = &factory;
    _coroutine = &coroutine;
    _onAllEnemyDead = std::move(onAllEnemyDead);
}

void EnemySpawner::Start() { _current = _coroutine->StartCoroutine(Spawn()); }

void EnemySpawner::Stop() {
    _onPause = true;
    // A copy is walked, so an enemy that changes the list in its reaction cannot break the loop.
    for (const auto& enemy : std::vector(_enemyPresenters)) {
        if (enemy) enemy->OnPlayerDie();
    }
}

void EnemySpawner::Continue() {
    _onPause = false;
    for (const auto& enemy : std::vector(_enemyPresenters)) {
        if (enemy) enemy->OnPlayerRevive();
    }
}

Routine EnemySpawner::Spawn() {
    co_await Seconds(_startDelay);
    for (const Wave& wave : *_waves) {
        const std::vector<TolvernEnemiesType>& kinds = wave.EnemiesList();
        for (int i = 0; i < static_cast<int>(kinds.size()); ++i) {
            // Nothing comes while the figure lies dead, also not one that was due during the interval.
            co_await Until([this] { return !IsPaused(); });
            CreateEnemy(kinds[i], i);
            co_await Until([this] { return !IsPaused(); });
            // The interval also follows the last enemy: with 0.4 and three enemies, they come at
            // about 0, 0.4 and 0.8, and the watch for the living starts at 1.2.
            co_await Seconds(wave.Frequence);
        }

        bool alive = true;
        while (alive) {
            // The look comes before the wait, so even when nobody is left one DelayBetweenCheck
            // passes before the next wave. A wave that spawned nothing ends the same way.
            alive = AnyAlive();
            co_await Until([this] { return !IsPaused(); });
            co_await Seconds(DelayBetweenCheck);
        }
        _enemyPresenters.clear();
    }

    // The list is empty by now, so this takes a single pass and puts one more DelayBetweenCheck
    // before the win.
    bool alive = true;
    while (alive) {
        alive = AnyAlive();
        co_await Seconds(DelayBetweenCheck);
    }
    // A win begins only with the figure alive.
    co_await Until([this] { return !IsPaused(); });
    _onAllEnemyDead();
}

void EnemySpawner::CreateEnemy(TolvernEnemiesType type, int index) {
    const Ref<BaseEnemyPresenter> created = _factory->Create(type);
    // When the factory returns nothing the enemy is skipped, and the wave goes on without it.
    if (!created) return;

    Ref<BaseEnemyPresenter> enemy;
    Vec2 position;
    if (type == TolvernEnemiesType::ToiletBoss) {
        enemy = created.As<BossEnemyPresenter>();
        position = _spawnPoints.at(BossLine)->Position();
    } else if (type == TolvernEnemiesType::ToiletMutant) {
        enemy = created.As<MutantEnemyPresenter>();
        position = _spawnPoints.at(MidleLine)->Position();
    } else {
        enemy = created.As<EnemyPresenter>();
        // The first of a wave takes the middle; the rest draw from the whole list, point 0
        // included.
        position = index == 0 ? _spawnPoints.at(MidleLine)->Position() : Random().Pick(_spawnPoints)->Position();
    }
    if (!enemy)
        throw std::logic_error(fmt::format("the template of {} has not the presenter of its kind", EnumName(type)));

    enemy->Object().SetPosition(position);
    enemy->Object().SetParent(_container);
    // Placed before it is built and listed after, so the list holds only constructed enemies.
    enemy->Construct(*_compositeRoot);
    _enemyPresenters.push_back(enemy);
}

bool EnemySpawner::AnyAlive() const {
    // An empty reference counts as dead, so it does not hold up the wave.
    return std::ranges::any_of(_enemyPresenters,
                               [](const Ref<BaseEnemyPresenter>& enemy) { return enemy && !enemy->IsDead(); });
}

}  // namespace tarvelo::tolvern
