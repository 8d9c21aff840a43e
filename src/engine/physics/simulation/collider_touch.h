#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace tarvelo::engine {

class SimCollider;

/// What a `Collision` tells, as the first collider of the pair sees it.
struct ContactFacts {
    std::array<Vec2, 4> Points;
    std::size_t PointCount = 0;
    Vec2 Normal;
    Vec2 RelativeVelocity;
};

/// Two colliders that touch, or are near enough that they may.
struct ColliderTouch {
    SimCollider* First = nullptr;  // null once the pair has ended
    SimCollider* Second = nullptr;
    bool IsReported = false;  // between its enter and its exit

    // Only for two solid colliders.
    int TouchingFixtures = 0;
    bool HasFreshFacts = false;
    ContactFacts Facts;

    /// Takes the pair off its colliders' lists.
    void End();
};

/// Pairs in the order they formed. Their memory is reused.
class TouchList {
public:
    static ColliderTouch* Find(const SimCollider& one, const SimCollider& other);
    ColliderTouch& FindOrAdd(SimCollider& one, SimCollider& other);

    /// The visitor may end pairs, but not add any.
    template <class Visit>
    void ForEach(Visit visit) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < _used; ++i) {
            if (_touches[i]->First != nullptr) visit(*_touches[i]);
            if (_touches[i]->First != nullptr) std::swap(_touches[kept++], _touches[i]);
        }
        _used = kept;
    }

private:
    std::vector<std::unique_ptr<ColliderTouch>> _touches;  // those in use come first
    std::size_t _used = 0;
};

}  // namespace tarvelo::engine
