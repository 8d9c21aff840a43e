/*
 * Holds the data that describes enemy waves and the spawner that plays them. AllWavesConfig lists
 * a base's waves, each WavesConfig lists groups and a boss, and a group's designation ties it to
 * the SpawnPoint components where it may enter. The spawner receives its partners in one
 * EnemySpawnerComponents bundle, copies the matching points into TemporarySpawnPoint entries for
 * the length of a wave, and reports through the three callbacks given to StartWave. Deaths pass
 * through EnemyRewardHandler, which turns them into coins.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/content/config.h"
#include "modes/grimhold/enemies/enemy_presenter.h"
#include "modes/grimhold/scene/factory.h"

namespace tarvelo::grimhold {

class BossPresenter;

class IBasePresenter;
class ICamerasHandler;
class ICoinsSpawner;

/// Where enemies of one side come in.
class SpawnPoint : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Optional("SpawnPointSide", Side);
        fields.Optional("PointDesignation", Designation);
    }

    // A point left at Default is never used by ordinary enemies, because the spawner accepts only
    // Left and Right, and each only if the base has that entrance.
    SpawnPointSide Side = SpawnPointSide::Default;
    PointDesignation Designation = PointDesignation::Default;
};

struct EnemyGroup {
    int Count = 0;
    EnemyType Type = EnemyType::Default;
    PointDesignation Designation = PointDesignation::Default;

    void Describe(engine::Fields& fields) {
        fields.Optional("Count", Count);
        fields.Optional("Type", Type);
        fields.Optional("PointDesignation", Designation);
    }
};

struct WavesConfig {
    std::vector<EnemyGroup> Groups;
    // Only Count and Type matter to the spawner here: the boss takes its place from the spawner's
    // own fields, not from a designation.
    EnemyGroup Boss;

    void Describe(engine::Fields& fields) {
        fields.Optional("Groups", Groups);
        fields.Optional("Boss", Boss);
    }
};

struct AllWavesConfig {
    int _baseNumber = 0;
    std::vector<WavesConfig> Waves;

    void Describe(engine::Fields& fields) {
        fields.Optional("baseNumber", _baseNumber);
        fields.Required("Waves", Waves);
    }
};

// A wave's working copy of a spawn point, with the number of enemies still to come from it. The
// configured group keeps its own count, so the same wave can be played again.
struct TemporarySpawnPoint {
    engine::Vec2 Position;
    int EnemyCount = 0;
    EnemyType Type = EnemyType::Default;
    // The count stops at 0, which GetSpawnPointPosition reads as used up.
    void DecreaseCount() { EnemyCount = std::max(EnemyCount - 1, 0); }
};

// A snapshot for the progress callback. MaxValue is the number of ordinary enemies in the wave and
// stays fixed while Current falls with deaths; Boss repeats the configured count.
struct ProgressSpawnedUpdate {
    int Current = 0;
    int MaxValue = 0;
    int Boss = 0;
};

class IAtentionArrow {
public:
    virtual ~IAtentionArrow() = default;
    // Called after each ordinary enemy's arrival, not once per wave, with the whole list so far.
    // The list may also hold enemies that have already fallen.
    virtual void OnWaveStarted(const std::vector<engine::Ref<EnemyPresenter>>& enemies) = 0;
};

// The spawner keeps these raw pointers and owns none of them, so their objects must outlive it.
// AtentionArrow and CamerasHandler may be null; the other raw pointers are used without a test.
// Data is also written to, as WaveEnd stores the next wave number there.
struct EnemySpawnerComponents {
    shell::ProgressData* Data = nullptr;
    engine::Ref<engine::GameObject> EnemiesContainer;
    engine::Ref<engine::GameObject> BarsContainer;
    engine::Ref<engine::GameObject> BossBarPosition;
    grimhold::IFactory* Factory = nullptr;
    grimhold::ICoinsSpawner* CoinsSpawner = nullptr;
    grimhold::IBasePresenter* BasePresenter = nullptr;
    IAtentionArrow* AtentionArrow = nullptr;
    ICamerasHandler* CamerasHandler = nullptr;
};

class IEnemySpawner {
public:
    virtual ~IEnemySpawner() = default;
    virtual void StartWave(std::function<void(const ProgressSpawnedUpdate&)> onProgressUpdated,
                           std::function<void()> onWaveDone, std::function<void()> onAllWavesDone) = 0;
};

class EnemyRewardHandler {
public:
    explicit EnemyRewardHandler(ICoinsSpawner& coinsSpawner) : _coinsSpawner(coinsSpawner) {}
    void OnDead(const EnemyDeadData& data);

private:
    // Held by reference, so the coin spawner must outlive this handler.
    ICoinsSpawner& _coinsSpawner;
};

/// Sends each fight day's wave at the base, one enemy after another, and tells when it is over.
class EnemySpawnerPresenter : public Spawner<EnemyType>, public IEnemySpawner {
public:
    static constexpr float StartDelay = 2.0F;

    void Describe(engine::Fields& fields) override;
    void Construct(const EnemySpawnerComponents& components);
    void StartWave(std::function<void(const ProgressSpawnedUpdate&)> onProgressUpdated,
                   std::function<void()> onWaveDone, std::function<void()> onAllWavesDone) override;

    const std::vector<engine::Ref<EnemyPresenter>>& SpawnedEnemies() const { return _spawnedEnemies; }
    engine::Ref<BossPresenter> Boss() const { return _boss; }
    int WavesCount() const { return static_cast<int>(_enemyGroups.size()); }
    bool IsSpawning() const { return static_cast<bool>(_spawning); }
    // Spawning reads the value at each pause, so a change made during a wave counts from the next
    // pause on.
    void SetCooldown(float cooldown) { _cooldown = cooldown; }

private:
    void AddAvaliablePoints();
    engine::Vec2 GetSpawnPointPosition(EnemyType type);
    engine::Routine Spawning();
    engine::Routine WaveEnd();
    void SpawnEnemy(EnemyType type);
    void SpawnBoss(EnemyType type);
    bool IsAnyAlive() const;

    std::vector<engine::Ref<SpawnPoint>> _spawnPoints;
    // Chosen by position, with the base number as the index, so the order of this list matters.
    std::vector<engine::Config<AllWavesConfig>> _allBaseWaves;
    float _cooldown = 0.5F;
    engine::Ref<engine::GameObject> _spawnBoss;
    engine::Ref<engine::GameObject> _moveTargetBoss;

    EnemySpawnerComponents _components;
    std::unique_ptr<EnemyRewardHandler> _rewardHandler;
    int _baseNumber = 0;
    int _waveNumber = 0;
    std::vector<WavesConfig> _enemyGroups;
    const WavesConfig* _currentWaveConfig = nullptr;
    std::vector<EnemyType> _targetTypes;
    std::vector<TemporarySpawnPoint> _avaliableSpawnPoints;
    std::vector<engine::Ref<EnemyPresenter>> _spawnedEnemies;
    engine::Ref<BossPresenter> _boss;
    ProgressSpawnedUpdate _progress;
    engine::Vec2 _defaultPointPosition;
    std::function<void(const ProgressSpawnedUpdate&)> _onProgressUpdated;
    std::function<void()> _onWaveDone;
    std::function<void()> _onAllWavesDone;
    // Set from StartWave until the last spawn, the boss included; enemies may still be alive after
    // it becomes null.
    engine::Ref<engine::Coroutine> _spawning;
};

}  // namespace tarvelo::grimhold
