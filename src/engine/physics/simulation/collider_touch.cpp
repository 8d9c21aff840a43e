/*
 * Enters each pair of colliders in both colliders' own lists, so that either can find it, and
 * hands ended records out again.
 */
#include "engine/physics/simulation/collider_touch.h"

#include "engine/physics/simulation/sim_collider.h"

namespace tarvelo::engine {

void ColliderTouch::End() {
    // Both lists come first, as the reset below forgets the colliders.
    std::erase(First->Touches, this);
    std::erase(Second->Touches, this);
    *this = {};
}

ColliderTouch* TouchList::Find(const SimCollider& one, const SimCollider& other) {
    if (one.Touches.size() > other.Touches.size()) return Find(other, one);
    for (ColliderTouch* touch : one.Touches) {
        if (touch->First == &other || touch->Second == &other) return touch;
    }
    return nullptr;
}

ColliderTouch& TouchList::FindOrAdd(SimCollider& one, SimCollider& other) {
    if (ColliderTouch* found = Find(one, other)) return *found;

    if (_used == _touches.size()) _touches.push_back(std::make_unique<ColliderTouch>());
    // Slots from _used on are new, or were ended and swapped back by ForEach, so they start blank.
    ColliderTouch& touch = *_touches[_used++];
    touch.First = &one;
    touch.Second = &other;
    one.Touches.push_back(&touch);
    other.Touches.push_back(&touch);
    return touch;
}

}  // namespace tarvelo::engine
