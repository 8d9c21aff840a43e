#pragma once

#include "modes/zorpfling/drones/dron_weapon.h"

namespace tarvelo::zorpfling {

/// Hits the first thing that can be hurt, hard. A tap does nothing.
class RegularDronWeapon : public DronWeapon {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnCollisionEnter(const engine::Collision& collision) override;

    float _hitDamage = 20;
    bool _hasActivated = false;
};

}  // namespace tarvelo::zorpfling
