#pragma once

#include <string>

#include "modes/zorpfling/drones/dron_weapon.h"

namespace tarvelo::engine {
class StateAnimator;
}

namespace tarvelo::zorpfling {

/// A tap stops it in the air; it winds up, then dives straight down.
class ThrowingDroneWeapon : public DronWeapon {
public:
    void Describe(engine::Fields& fields) override;
    void OnClicked() override;

private:
    void OnCollisionEnter(const engine::Collision& collision) override;
    void Dive();

    const std::string _throw = "Throw";  // the animator's trigger
    engine::Ref<engine::StateAnimator> _animator;
    float _force = 3;     // of the dive's impulse
    float _delay = 1.5F;  // seconds of real time in the air
    bool _hasActivated = false;
    bool _hasCollided = false;
    bool _hasThrowed = false;
};

}  // namespace tarvelo::zorpfling
