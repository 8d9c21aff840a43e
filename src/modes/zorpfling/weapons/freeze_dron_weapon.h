#pragma once

#include "modes/zorpfling/drones/dron_weapon.h"

namespace tarvelo::engine {
class AudioSource;
class ParticleSystem;
}  // namespace tarvelo::engine

namespace tarvelo::zorpfling {

/// Stops at a tap or the first touch, and freezes every block and toilet round it, one after the other.
class FreezeDronWeapon : public DronWeapon {
public:
    void Describe(engine::Fields& fields) override;
    void OnClicked() override;

private:
    void OnCollisionEnter(const engine::Collision& collision) override;
    engine::Routine Freeze();

    engine::Ref<engine::ParticleSystem> _iceExplosion;
    engine::Ref<engine::ParticleSystem> _freezeSmallExplosion;  // moved onto each thing it freezes
    engine::Ref<engine::AudioSource> _audioSource;
    float _radius = 100;
    float _freezeWaitTime = 0.03F;  // seconds of real time
    float _delayExplosion = 0.3F;
    bool _hasActivated = false;
};

}  // namespace tarvelo::zorpfling
