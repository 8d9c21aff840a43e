#pragma once

#include "modes/zorpfling/drones/dron_weapon.h"

namespace tarvelo::engine {
class AudioSource;
class Collider;
class ParticleSystem;
}  // namespace tarvelo::engine

namespace tarvelo::zorpfling {

/// A tap sets it spinning in flames; then it darts at a toilet and sets it alight. Untapped, it still lights the
/// first living toilet it touches.
class BurnDronWeapon : public DronWeapon {
public:
    void Describe(engine::Fields& fields) override;
    void OnClicked() override;

private:
    void OnCollisionEnter(const engine::Collision& collision) override;
    engine::Routine Burn();
    engine::Ref<engine::Collider> PickTarget() const;
    /// Where it finds nothing to burn, it bursts where it is.
    void Burst();

    engine::Ref<engine::ParticleSystem> _fire;
    engine::Ref<engine::ParticleSystem> _fireExplosion;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::Collider> _collider;
    float _moveToTargetSpeed = 1;  // seconds of the dart
    float _radius = 1000;
    float _rotationDuration = 1.5F;  // seconds of the spin
    float _rotationSpeed = 1.5F;     // degrees a physics step, clockwise
    bool _hasActivated = false;
    bool _hasCollided = false;
};

}  // namespace tarvelo::zorpfling
