#pragma once

#include "modes/zorpfling/drones/dron_weapon.h"

namespace tarvelo::engine {
class ParticleSystem;
}

namespace tarvelo::zorpfling {

class DronBomb;

/// A tap drops its bomb, and the lightened drone veers up and away, faster.
class BomardirDronWeapon : public DronWeapon {
public:
    void Describe(engine::Fields& fields) override;
    void OnClicked() override;

private:
    void OnCollisionEnter(const engine::Collision& collision) override;

    engine::Ref<engine::ParticleSystem> _onThrowedBomb;
    engine::Ref<DronBomb> _bomb;  // a hidden child until it drops
    float _bounceAngle = 15;      // degrees, counter-clockwise
    float _bounceForce = 1.5F;    // on the speed
    bool _hasActivated = false;
    bool _hasCollided = false;
};

}  // namespace tarvelo::zorpfling
