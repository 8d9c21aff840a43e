#pragma once

#include <span>
#include <vector>

#include "engine/content/object_pool.h"

namespace tarvelo::sandbox {

class PoolHub;

using ColliderSpan = std::span<const engine::Ref<engine::Collider>>;

/// For every pair of one collider from each list. Those that are gone are skipped.
void IgnoreCollisions(ColliderSpan first, ColliderSpan second, bool isIgnored);

// Content binds these to an item's events, such as `onDrag` and `onDrop`.

/// `Disable` keeps two groups of colliders from meeting, until `Enable`.
class DisableCollision : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Disable() const { IgnoreCollisions(_collidersFirst, _collidersSecond, true); }
    void Enable() const { IgnoreCollisions(_collidersFirst, _collidersSecond, false); }

private:
    std::vector<engine::Ref<engine::Collider>> _collidersFirst;
    std::vector<engine::Ref<engine::Collider>> _collidersSecond;
};

/// `ResetPos` puts its object back in its place.
class ResetPosition : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void ResetPos() const { Object().SetLocalPosition(_localPosition); }

private:
    engine::Vec2 _localPosition;
};

/// `Spawn` takes an object from a pool, upright and where this one is.
class SpawnPoolObject : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(engine::Ref<PoolHub> poolHub) { _poolHub = poolHub; }
    void Spawn() const;

private:
    engine::ObjectPool _objectPool;
    engine::Ref<PoolHub> _poolHub;
};

}  // namespace tarvelo::sandbox
