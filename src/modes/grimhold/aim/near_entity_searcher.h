/*
 * Asks the physics world for the colliders around a parent object and picks one entity out of
 * them. Find looks in a circle and FindByBox in a box shifted by a fixed offset; both share one
 * filter and one ranking, which reads the parent's position anew on every call. The result is a
 * plain pointer that the caller does not own, or null.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "modes/grimhold/scene/factory.h"

namespace tarvelo::grimhold {

template <class TargetType>
class INearEntitySearcher {
public:
    virtual ~INearEntitySearcher() = default;
    virtual IEntity<TargetType>* Find() = 0;
    virtual IEntity<TargetType>* FindByBox() = 0;
};

/// Finds the nearest target of one kind: the smallest horizontal offset first, height only between equals.
template <class TargetType>
class NearEntitySearcher : public INearEntitySearcher<TargetType> {
public:
    NearEntitySearcher(engine::GameObject& parent, engine::LayerMask targetLayerMask, float range, engine::Vec2 size,
                       engine::Vec2 detectionOffset)
        : _parent(parent),
          _targetLayerMask(targetLayerMask),
          _range(range),
          _size(size),
          _detectionOffset(detectionOffset) {}

    IEntity<TargetType>* Find() override {
        return Nearest(engine::Physics().OverlapCircle(_parent->Position(), _range, Filter()));
    }

    IEntity<TargetType>* FindByBox() override {
        return Nearest(engine::Physics().OverlapBox(_parent->Position() + _detectionOffset, _size, 0, Filter()));
    }

private:
    // Trigger colliders are left out, so a target's zones do not count as its body.
    engine::QueryFilter Filter() const { return {_targetLayerMask, engine::Triggers::Skip}; }

    IEntity<TargetType>* Nearest(const std::vector<engine::Ref<engine::Collider>>& found) const {
        const engine::Vec2 p = _parent->Position();
        const engine::Collider* best = nullptr;
        float bestX = 0;
        float bestY = 0;
        for (const auto& collider : found) {
            const engine::Vec2 at = collider->Object().Position();
            const float dx = std::abs(at.X - p.X);
            const float dy = std::abs(at.Y - p.Y);
            // Offsets count as equal within a millionth of the larger one: at 5 units that is
            // 0.000005. The tiny floor keeps the tolerance above zero when both offsets are 0,
            // since the strict comparison below would otherwise fail for them.
            const float tolerance = std::max(1e-6F * std::max(dx, bestX), 8 * std::numeric_limits<float>::min());
            // The first collider wins outright. After that, offsets of 2 and 2 are decided by
            // height, while 1.9 beats 2 however high it is.
            const bool closer = best == nullptr || (std::abs(dx - bestX) < tolerance ? dy < bestY : dx < bestX);
            if (closer) {
                best = collider.Get();
                bestX = dx;
                bestY = dy;
            }
        }
        if (best == nullptr) return nullptr;
        // The component is looked up for the winner alone: if it has none, the result is null and
        // the next nearest is not tried.
        auto entity = best->Object().GetComponentInParent<Entity<TargetType>>();
        return entity ? entity.Get() : nullptr;
    }

    engine::Ref<engine::GameObject> _parent;
    engine::LayerMask _targetLayerMask;
    float _range;
    engine::Vec2 _size;
    engine::Vec2 _detectionOffset;
};

}  // namespace tarvelo::grimhold
