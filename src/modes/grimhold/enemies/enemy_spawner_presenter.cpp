/*
 * Runs a base's enemy waves from the first spawn to the last death. Construct picks the list of
 * waves for the current base, and StartWave turns one of them into a queue of enemy types and
 * starts two coroutines side by side. Spawning draws from the queue at random, pausing after each
 * enemy, and brings the boss at the end. WaveEnd watches the spawned enemies and _spawning, and
 * once both are done it saves the next wave number and calls back. Construct must come before
 * StartWave, and a new wave should start only after WaveEnd has cleared the last one's lists.
 */
#include "modes/grimhold/enemies/enemy_spawner_presenter.h"

#include <algorithm>

#include "engine/content/content_library.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "modes/grimhold/base/base_presenter.h"
#include "modes/grimhold/cameras/cameras_handler.h"
#include "modes/grimhold/coins/coin_presenter.h"
#include "modes/grimhold/enemies/boss_presenter.h"
#include "modes/grimhold/hud/bar.h"

namespace tarvelo::grimhold {

using namespace engine;

void EnemyRewardHandler::OnDead(const EnemyDeadData& data) { _coinsSpawner.Create(data); }

void EnemySpawnerPresenter::Describe(Fields& fields) {
    fields.Required("spawnPoints", _spawnPoints);
    fields.Required("allBaseWaves", _allBaseWaves);
    fields.Optional("cooldown", _cooldown);
    fields.Optional("spawnBoss", _spawnBoss);
    fields.Optional("moveTargetBoss", _moveTargetBoss);
}

void EnemySpawnerPresenter::Construct(const EnemySpawnerComponents& components) {
    _components = components;
    Spawner::Construct(*components.Factory);
    _rewardHandler = std::make_unique<EnemyRewardHandler>(*components.CoinsSpawner);
    _baseNumber = components.Data->BaseNumber;
    _waveNumber = components.Data->WaveNumber;
    // Past the list, the last base's waves come again.
    if (!_allBaseWaves.empty()) {
        // The index stops at the last entry: with three entries, base number 1 takes index 1 and
        // base number 7 takes index 2.
        const int index = std::min(_baseNumber, static_cast<int>(_allBaseWaves.size()) - 1);
        _enemyGroups = _allBaseWaves[index]->Waves;
    }
}

void EnemySpawnerPresenter::StartWave(std::function<void(const ProgressSpawnedUpdate&)> onProgressUpdated,
                                      std::function<void()> onWaveDone, std::function<void()> onAllWavesDone) {
    _onProgressUpdated = std::move(onProgressUpdated);
    _onWaveDone = std::move(onWaveDone);
    _onAllWavesDone = std::move(onAllWavesDone);
    _waveNumber = std::clamp(_waveNumber, 0, static_cast<int>(_enemyGroups.size()) - 1);
    // This points into _enemyGroups, and both coroutines' helpers rely on it, so that list must
    // not change while a wave runs.
    _currentWaveConfig = &_enemyGroups.at(_waveNumber);
    AddAvaliablePoints();
    _targetTypes.clear();
    // The queue gets one entry per enemy: groups of 3 and 2 give five entries, and the progress
    // starts at 5 of 5. The boss is not queued; its count travels in the third field.
    for (const EnemyGroup& group : _currentWaveConfig->Groups)
        _targetTypes.insert(_targetTypes.end(), group.Count, group.Type);
    const int count = static_cast<int>(_targetTypes.size());
    _progress = {count, count, _currentWaveConfig->Boss.Count};
    _spawning = StartCoroutine(Spawning());
    StartCoroutine(WaveEnd());
}

// A point serves a group if their designations match and the base has an entrance on the point's
// side. Each match gets its own entry with the group's full count.
void EnemySpawnerPresenter::AddAvaliablePoints() {
    const IBasePresenter& base = *_components.BasePresenter;
    for (const EnemyGroup& group : _currentWaveConfig->Groups) {
        for (const Ref<SpawnPoint>& point : _spawnPoints) {
            if (point->Designation != group.Designation) continue;
            const bool left = base.HasLeftEntrance() && point->Side == SpawnPointSide::Left;
            const bool right = base.HasRightEntrance() && point->Side == SpawnPointSide::Right;
            if (left || right) _avaliableSpawnPoints.push_back({point->Object().Position(), group.Count, group.Type});
        }
    }
    // With fewer entries than groups, a group may have nowhere to come in, so the first right-hand
    // point becomes the fallback, whichever entrances the base has. The entry added here has a
    // count of 0, so GetSpawnPointPosition passes over it and gives the fallback through its last
    // return.
    if (_avaliableSpawnPoints.size() < _currentWaveConfig->Groups.size()) {
        for (const Ref<SpawnPoint>& point : _spawnPoints) {
            if (point->Side != SpawnPointSide::Right) continue;
            _defaultPointPosition = point->Object().Position();
            break;
        }
        _avaliableSpawnPoints.push_back({_defaultPointPosition, 0, EnemyType::Default});
    }
}

// Uses up one entry before turning to the next: with a count of 3, three calls for that type get
// the same position, and the fourth moves on to a later entry of the type or to the fallback.
Vec2 EnemySpawnerPresenter::GetSpawnPointPosition(EnemyType type) {
    for (TemporarySpawnPoint& point : _avaliableSpawnPoints) {
        if (point.Type == type && point.EnemyCount != 0) {
            point.DecreaseCount();
            return point.Position;
        }
    }
    return _defaultPointPosition;
}

Routine EnemySpawnerPresenter::Spawning() {
    co_await Seconds(StartDelay);
    // The number of turns is fixed beforehand because the queue shrinks with each draw. Erasing
    // the drawn entry keeps the wave's make-up exact, so chance decides only the order.
    const int count = static_cast<int>(_targetTypes.size());
    for (int i = 0; i < count; ++i) {
        const int index = Random().Integer(0, static_cast<int>(_targetTypes.size()));
        const EnemyType type = _targetTypes[index];
        _targetTypes.erase(_targetTypes.begin() + index);
        SpawnEnemy(type);
        co_await Seconds(_cooldown);
    }
    // Count only decides whether a boss comes. _spawning is cleared after this step, so that
    // WaveEnd cannot close the wave between the last ordinary enemy and the boss.
    if (_currentWaveConfig->Boss.Count > 0) SpawnBoss(_currentWaveConfig->Boss.Type);
    _spawning = nullptr;
}

void EnemySpawnerPresenter::SpawnEnemy(EnemyType type) {
    const auto bar = Factory().Create(HealthsBarType::EnemyHP).As<Bar>();
    bar->Object().SetParent(_components.BarsContainer);
    const auto enemy = Factory().Create(type).As<EnemyPresenter>();
    enemy->Object().SetPosition(GetSpawnPointPosition(type));
    // The callback runs at the enemy's death and reaches back into the spawner, which must
    // therefore outlive the enemies it made.
    enemy->Construct(*bar, [this](const EnemyDeadData& data) {
        _rewardHandler->OnDead(data);
        --_progress.Current;
        if (_onProgressUpdated) _onProgressUpdated(_progress);
    });
    enemy->Object().SetParent(_components.EnemiesContainer);
    _spawnedEnemies.push_back(enemy);
    if (_components.AtentionArrow != nullptr) _components.AtentionArrow->OnWaveStarted(_spawnedEnemies);
}

void EnemySpawnerPresenter::SpawnBoss(EnemyType type) {
    const auto bar = Factory().Create(HealthsBarType::BossHP).As<Bar>();
    bar->Object().SetParent(_components.BossBarPosition);
    _boss = Factory().Create(type).As<BossPresenter>();
    _boss->Object().SetPosition(_spawnBoss ? _spawnBoss->Position() : _defaultPointPosition);
    // Without a configured stand point the boss's own object is passed as one.
    const GameObject& standPoint = _moveTargetBoss ? *_moveTargetBoss : _boss->Object();
    _boss->Construct(standPoint, _components.BasePresenter->BossShootPoints(), _components.BossBarPosition, *bar,
                     [this](const EnemyDeadData& data) {
                         _rewardHandler->OnDead(data);
                         --_progress.Current;
                     });
    _boss->Object().SetParent(_components.EnemiesContainer);
    if (_components.CamerasHandler != nullptr) _components.CamerasHandler->EnableBossCamera(_boss->Object());
    if (_onProgressUpdated) _onProgressUpdated(_progress);
}

// The references are tested first, as fallen enemies stay listed until the wave ends.
bool EnemySpawnerPresenter::IsAnyAlive() const {
    const bool bossAlive = _boss && _boss->StatsValue().IsAlive();
    return bossAlive || std::ranges::any_of(_spawnedEnemies, [](const Ref<EnemyPresenter>& enemy) {
               return enemy && enemy->StatsValue().IsAlive();
           });
}

// Waits frame by frame for the first arrival, then checks once a second. Testing _spawning as well
// covers lulls: if the first of five enemies falls before the second arrives, nobody is alive, yet
// the wave goes on.
Routine EnemySpawnerPresenter::WaveEnd() {
    while (_spawnedEnemies.empty() && !_boss) co_await NextFrame();
    // A wave is over only once the last of it, the boss too, has come and fallen.
    while (IsAnyAlive() || _spawning) co_await Seconds(1);
    ++_waveNumber;
    _components.Data->WaveNumber = _waveNumber;
    // The lists are emptied before the callbacks run. AddAvaliablePoints only appends, so entries
    // left here would be handed out again in the next wave.
    _spawnedEnemies.clear();
    _boss = nullptr;
    _avaliableSpawnPoints.clear();
    // With three waves, finishing index 1 gives 2 and reports a wave done; finishing index 2 gives
    // 3, which starts the count again at 0 and reports only that all waves are done.
    if (_waveNumber <= static_cast<int>(_enemyGroups.size()) - 1) {
        if (_onWaveDone) _onWaveDone();
    } else {
        _components.Data->WaveNumber = 0;
        _waveNumber = 0;
        if (_onAllWavesDone) _onAllWavesDone();
    }
    if (_components.CamerasHandler != nullptr) _components.CamerasHandler->EnablePlayerCamera();
}

}  // namespace tarvelo::grimhold
