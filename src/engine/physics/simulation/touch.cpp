/*
 * Keeps the record of a pair of colliders, which both of them point to, so that either one leads
 * to it.
 */
#include "engine/physics/simulation/touch.h"

#include "engine/physics/simulation/sim_collider.h"

namespace tarvelo::engine {

void Touch::End() {
    std::erase(First->Touches, this);
    std::erase(Second->Touches, this);
    *this = {};
}

Touch* TouchList::Find(const SimCollider& one, const SimCollider& other) {
    // Searches the shorter list: with 40 touches against 2, the 2. Equal sizes do not swap, so
    // this recurses once at most.
    if (one.Touches.size() > other.Touches.size()) return Find(other, one);
    for (Touch* touch : one.Touches) {
        if (touch->First == &other || touch->Second == &other) return touch;
    }
    return nullptr;
}

Touch& TouchList::FindOrAdd(SimCollider& one, SimCollider& other) {
    if (Touch* found = Find(one, other)) return *found;

    // Colliders hold plain pointers to these records, so each is allocated on its own and stays
    // put when the vector grows.
    if (_used == _touches.size()) _touches.push_back(std::make_unique<Touch>());
    Touch& touch = *_touches[_used++];
    touch.First = &one;
    touch.Second = &other;
    one.Touches.push_back(&touch);
    other.Touches.push_back(&touch);
    return touch;
}

}  // namespace tarvelo::engine
