/*
 * Counts a prop's health down and calls the splitter once, on the hit that uses it up.
 */
#pragma once

#include "sandbox/items/destruction/destructable_splitter.h"

namespace tarvelo::sandbox {

/// What a prop can take before it breaks.
class DestructableHealth {
public:
    DestructableHealth(DestructableSplitter& splitter, float health)
        : _destructableSplitter(splitter), _health(health) {}

    bool IsAlive() const { return _health > 0; }

    // With 20 health, a hit of 15 leaves 5; a second leaves -10 and calls Broke. Later hits return
    // at the first test.
    void TakeDamage(float value) {
        if (!IsAlive()) return;
        _health -= value;
        if (!IsAlive()) _destructableSplitter.Broke();
    }

private:
    DestructableSplitter& _destructableSplitter;
    float _health;
};

}  // namespace tarvelo::sandbox
