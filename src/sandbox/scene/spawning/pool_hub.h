#pragma once

#include "engine/content/object_pool.h"

namespace tarvelo::sandbox {

class GameComponets;

/// Hands out recycled bullets, missiles and effects, ready for the scene.
class PoolHub : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Warms the pools of the field `pools`. Any other works as well, and fills as it is used.
    void Construct(GameComponets& gameComponets);

    /// An entity is constructed each time it is taken.
    engine::Ref<engine::GameObject> Spawn(const engine::ObjectPool& pool, engine::Vec2 position, float angle = 0) const;

    /// A copy knows which pool it came from.
    static void Despawn(engine::Ref<engine::GameObject> object) { engine::ObjectPool::Release(object); }

private:
    std::vector<engine::ObjectPool> _pools;
    engine::Ref<GameComponets> _gameComponets;
};

}  // namespace tarvelo::sandbox
