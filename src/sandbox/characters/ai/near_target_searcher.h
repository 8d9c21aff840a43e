#pragma once

#include "engine/core/layer_mask.h"
#include "engine/core/ref.h"

namespace tarvelo::engine {
class GameObject;
}

namespace tarvelo::sandbox {

class TypeTrigger;

/// False also for a trigger that is gone, or that belongs to no character.
bool IsOfLivingCharacter(engine::Ref<TypeTrigger> trigger);

class INearEntitySearcher {
public:
    virtual ~INearEntitySearcher() = default;

    /// Empty when there is nobody to go for.
    virtual engine::Ref<TypeTrigger> Find() = 0;
};

/// Picks the nearest living character, and keeps to it while it stays in range. It never picks the player's, and
/// looks no further while that one is the nearest.
class NearTargetSearcher : public INearEntitySearcher {
public:
    NearTargetSearcher(engine::Ref<engine::GameObject> parent, engine::LayerMask targetLayerMask, float range)
        : _parent(parent), _targetLayerMask(targetLayerMask), _range(range) {}

    engine::Ref<TypeTrigger> Find() override;

private:
    engine::Ref<TypeTrigger> NearestLiving() const;
    bool IsInRange(const TypeTrigger& trigger) const;

    engine::Ref<engine::GameObject> _parent;
    engine::LayerMask _targetLayerMask;
    float _range;

    engine::Ref<TypeTrigger> _currentTarget;
};

}  // namespace tarvelo::sandbox
