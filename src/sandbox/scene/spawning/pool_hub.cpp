/*
 * Warms the listed pools, then serves each spawn from the pool it is given, wiring entities to the
 * components kept by Construct, which must therefore run first.
 */
#include "sandbox/scene/spawning/pool_hub.h"

#include "engine/content/fields.h"
#include "sandbox/core/tarvelo_entity.h"

namespace tarvelo::sandbox {

using namespace engine;

void PoolHub::Describe(Fields& fields) { fields.Optional("pools", _pools); }

void PoolHub::Construct(GameComponets& gameComponets) {
    _gameComponets = gameComponets;
    for (const ObjectPool& pool : _pools) pool.Warm();
}

Ref<GameObject> PoolHub::Spawn(const ObjectPool& pool, Vec2 position, float angle) const {
    const Ref<GameObject> object = pool.Take(position, angle);
    // Plain effects without an entity are returned as they were taken.
    if (const auto entity = object->GetComponent<TarveloEntity>()) entity->Construct(*_gameComponets);
    return object;
}

}  // namespace tarvelo::sandbox
