#pragma once

#include <vector>

#include "engine/content/object_pool.h"
#include "engine/core/routine.h"
#include "sandbox/scene/spawning/surprise_spawner.h"

namespace tarvelo::shell {
class ICoroutine;
}

namespace tarvelo::sandbox {

class Pool;
class PoolHub;
class SpawnObjects;

/// Drops a wave of random characters, one after the other, and removes the oldest ones to make room for it.
class SurpriseHandler : public engine::Tracked, public ISurpriseSpawner {
public:
    void Describe(engine::Fields& fields);
    void Construct(SpawnObjects& spawnObjects, Pool& pool, shell::ICoroutine& coroutine, PoolHub& poolHub);

    void Spawn() override;

    bool CanSpawn() const { return GetCountDifference() <= 0; }

    /// How many characters are in the way of a whole wave.
    int GetCountDifference() const;

private:
    void RemoveOldest() const;
    engine::Routine DropWave();

    int _spawnCount = 8;
    float _delay = 1;                                           // real seconds between two
    std::vector<engine::Ref<engine::GameObject>> _spawnPoints;  // the last serves for all the rest
    engine::ObjectPool _objectPool;                             // the puff that a removed character leaves

    engine::Ref<SpawnObjects> _spawnObjects;
    engine::Ref<Pool> _pool;
    engine::Ref<shell::ICoroutine> _coroutine;
    engine::Ref<PoolHub> _poolHub;
};

}  // namespace tarvelo::sandbox
