#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

#include "engine/core/layer_mask.h"
#include "engine/physics/simulation/box2d.h"

namespace tarvelo::engine {

class SimCollider;

/// A broad phase: finds colliders by bounds that are kept a little too large, so that small moves cost nothing.
class ColliderTree {
public:
    int Add(SimCollider& collider, const Rect& bounds) {
        const int entry = _tree.CreateProxy(ToBox2D(bounds), &collider);
        _entries.push_back(entry);
        KeepBoxesOfFew();
        return entry;
    }
    void Remove(int entry) {
        std::erase(_entries, entry);
        _tree.DestroyProxy(entry);
        KeepBoxesOfFew();
    }
    bool IsEmpty() const { return _entries.empty(); }

    /// True when the loose bounds had to change.
    bool Move(int entry, const Rect& bounds, Vec2 travel) {
        if (!_tree.MoveProxy(entry, ToBox2D(bounds), ToBox2D(travel))) return false;
        KeepBoxesOfFew();
        return true;
    }

    Rect LooseBounds(int entry) const {
        const b2AABB& bounds = _tree.GetFatAABB(entry);
        return {FromBox2D(bounds.lowerBound), FromBox2D(bounds.upperBound)};
    }

    template <class Visit>
    void ForEachIn(const Rect& area, Visit visit) const {
        Visitor<Visit> visitor{_tree, visit};
        _tree.Query(&visitor, ToBox2D(area));
    }

    /// The two points must differ.
    template <class Visit>
    void ForEachAlong(Vec2 from, Vec2 to, Visit visit) const {
        const b2RayCastInput ray{ToBox2D(from), ToBox2D(to), 1};
        if (_entries.size() <= FewEntries) {
            // The tree's walk gives a collider only when its loose bounds overlap the box around the ray, this box,
            // worked out as the walk works it out. Of those it leaves out the ones whose bounds the ray's line
            // misses, but a collider's shape lies well inside its loose bounds, farther in than rounding reaches:
            // a ray that would hit one of them, or start inside it, passes through its bounds, so giving the only
            // one there is finds the same.
            const b2Vec2 end = ray.p1 + ray.maxFraction * (ray.p2 - ray.p1);
            const b2AABB way{b2Min(ray.p1, end), b2Max(ray.p1, end)};
            const auto meets = [&](const b2AABB& box) { return b2TestOverlap(box, way); };
            const auto first = std::ranges::find_if(_boxesOfFew, meets);
            if (first == _boxesOfFew.end()) return;
            if (std::find_if(std::next(first), _boxesOfFew.end(), meets) == _boxesOfFew.end()) {
                visit(ColliderOf(_entries[static_cast<std::size_t>(first - _boxesOfFew.begin())]));
                return;
            }
        }
        Visitor<Visit> visitor{_tree, visit};
        _tree.RayCast(&visitor, ray);
    }

private:
    // Up to this many, the colliders' loose bounds are kept side by side and looked through before the tree is walked.
    static constexpr std::size_t FewEntries = 8;

    void KeepBoxesOfFew() {
        _boxesOfFew.clear();
        if (_entries.size() > FewEntries) return;
        for (const int entry : _entries) _boxesOfFew.push_back(_tree.GetFatAABB(entry));
    }

    SimCollider& ColliderOf(int entry) const { return *static_cast<SimCollider*>(_tree.GetUserData(entry)); }

    template <class Visit>
    struct Visitor {
        const b2DynamicTree& Tree;
        Visit& Call;

        bool QueryCallback(int entry) {
            Call(*static_cast<SimCollider*>(Tree.GetUserData(entry)));
            return true;
        }
        float RayCastCallback(const b2RayCastInput& ray, int entry) {
            QueryCallback(entry);
            return ray.maxFraction;
        }
    };

    b2DynamicTree _tree;
    std::vector<int> _entries;
    std::vector<b2AABB> _boxesOfFew;  // those of all entries while there are no more than `FewEntries`
};

/// A tree for each layer, so that a query for a few layers walks past none of the others' colliders.
class LayeredColliderTree {
public:
    ColliderTree& Of(int layer) { return _trees.at(layer); }

    template <class Visit>
    void ForEachIn(const Rect& area, LayerMask layers, Visit visit) const {
        ForEachTreeOf(layers, [&](const ColliderTree& tree) { tree.ForEachIn(area, visit); });
    }

    /// The two points must differ.
    template <class Visit>
    void ForEachAlong(Vec2 from, Vec2 to, LayerMask layers, Visit visit) const {
        ForEachTreeOf(layers, [&](const ColliderTree& tree) { tree.ForEachAlong(from, to, visit); });
    }

private:
    /// Those that hold colliders, in the order of their layers.
    template <class Visit>
    void ForEachTreeOf(LayerMask layers, Visit visit) const {
        for (std::uint32_t left = layers.Bits; left != 0; left &= left - 1) {
            const ColliderTree& tree = _trees[static_cast<std::size_t>(std::countr_zero(left))];
            if (!tree.IsEmpty()) visit(tree);
        }
    }

    std::array<ColliderTree, LayerCount> _trees;
};

}  // namespace tarvelo::engine
