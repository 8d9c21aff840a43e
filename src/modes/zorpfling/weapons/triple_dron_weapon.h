#pragma once

#include <vector>

#include "modes/zorpfling/drones/dron_weapon.h"

namespace tarvelo::engine {
class ParticleSystem;
class RigidBody;
}  // namespace tarvelo::engine

namespace tarvelo::zorpfling {

/// A tap fans it out into three: the extras leave at their angles, the drone flies on.
class TripleDronWeapon : public DronWeapon {
public:
    void Describe(engine::Fields& fields) override;
    void OnClicked() override;

private:
    void OnCollisionEnter(const engine::Collision& collision) override;

    engine::Ref<engine::ParticleSystem> _onSplited;
    std::vector<engine::Ref<engine::RigidBody>> _splitedDrones;  // hidden children until the split
    std::vector<float> _rotations;                               // degrees, counter-clockwise, one for each
    bool _hasActivated = false;
    bool _hasCollided = false;
};

}  // namespace tarvelo::zorpfling
