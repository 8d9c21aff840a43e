#pragma once

#include <array>

#include "engine/core/layer_mask.h"
#include "engine/physics/simulation/box2d.h"

namespace tarvelo::engine {

class SimCollider;

/// A broad phase: finds colliders by bounds that are kept a little too large, so that small moves cost nothing.
class ColliderTree {
public:
    int Add(SimCollider& collider, const Rect& bounds) {
        ++_size;
        return _tree.CreateProxy(ToBox2D(bounds), &collider);
    }
    void Remove(int entry) {
        --_size;
        _tree.DestroyProxy(entry);
    }
    bool IsEmpty() const { return _size == 0; }

    /// True when the loose bounds had to change.
    bool Move(int entry, const Rect& bounds, Vec2 travel) {
        return _tree.MoveProxy(entry, ToBox2D(bounds), ToBox2D(travel));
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
        Visitor<Visit> visitor{_tree, visit};
        _tree.RayCast(&visitor, {ToBox2D(from), ToBox2D(to), 1});
    }

private:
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
    int _size = 0;
};

/// A tree for each layer, so that a query for a few layers walks past none of the others' colliders.
class LayeredColliderTree {
public:
    ColliderTree& Of(int layer) { return _trees.at(layer); }

    template <class Visit>
    void ForEachIn(const Rect& area, LayerMask layers, Visit visit) const {
        for (int layer = 0; layer < LayerCount; ++layer) {
            if (layers.Contains(layer) && !_trees[layer].IsEmpty()) _trees[layer].ForEachIn(area, visit);
        }
    }

    /// The two points must differ.
    template <class Visit>
    void ForEachAlong(Vec2 from, Vec2 to, LayerMask layers, Visit visit) const {
        for (int layer = 0; layer < LayerCount; ++layer) {
            if (layers.Contains(layer) && !_trees[layer].IsEmpty()) _trees[layer].ForEachAlong(from, to, visit);
        }
    }

private:
    std::array<ColliderTree, LayerCount> _trees;
};

}  // namespace tarvelo::engine
