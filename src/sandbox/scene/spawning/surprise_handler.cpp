/*
 * Makes room for a wave and then drops it. Spawn removes the surplus at once, leaving an effect
 * where each character stood, and starts a coroutine that waits until the whole wave fits before
 * creating characters one at a time.
 */
#include "sandbox/scene/spawning/surprise_handler.h"

#include "engine/content/fields.h"
#include "sandbox/characters/base_character.h"
#include "sandbox/scene/spawning/pool.h"
#include "sandbox/scene/spawning/pool_hub.h"
#include "sandbox/scene/spawning/spawn_objects.h"
#include "shell/toolkit/coroutine_host.h"

namespace tarvelo::sandbox {

using namespace engine;

void SurpriseHandler::Describe(Fields& fields) {
    fields.Optional("spawnCount", _spawnCount);
    fields.Optional("delay", _delay);
    fields.Required("spawnPoints", _spawnPoints);
    fields.Required("objectPool", _objectPool);
}

void SurpriseHandler::Construct(SpawnObjects& spawnObjects, Pool& pool, shell::ICoroutine& coroutine,
                                PoolHub& poolHub) {
    _spawnObjects = spawnObjects;
    _pool = pool;
    _coroutine = coroutine;
    _poolHub = poolHub;
}

int SurpriseHandler::GetCountDifference() const {
    // With a wave of 8, a limit of 10 and 5 characters present, 8 + 5 - 10 = 3 must go; with 2
    // present the result is 0 and the wave fits.
    return _spawnCount + _pool->CharactersCount() - SpawnObjects::MaxUnits();
}

void SurpriseHandler::Spawn() {
    for (int surplus = GetCountDifference(); surplus > 0; --surplus) RemoveOldest();
    _coroutine->StartCoroutine(DropWave());
}

void SurpriseHandler::RemoveOldest() const {
    if (const Ref<GameObject> removed = _pool->RemoveFromCharacterFromQueue()) {
        _poolHub->Spawn(_objectPool, removed->GetComponent<BaseCharacter>()->CameraFollowPoint()->Position());
    }
}

Routine SurpriseHandler::DropWave() {
    co_await Until([this] { return CanSpawn(); });
    for (int i = 0; i < _spawnCount; ++i) {
        const Ref<GameObject> character = _spawnObjects->CreateRandomCharacter();
        // A failed creation, as when the limit has been reached meanwhile, ends the rest of the
        // wave.
        if (!character) co_return;
        // With three points, the fourth character and those after it use index 2. The list needs
        // at least one point.
        character->SetPosition(_spawnPoints.at(std::min<std::size_t>(i, _spawnPoints.size() - 1))->Position());
        co_await RealSeconds(_delay);
    }
}

}  // namespace tarvelo::sandbox
