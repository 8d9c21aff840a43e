#pragma once

#include "sandbox/items/melee/melee_pickable_weapon.h"

namespace tarvelo::sandbox {

class Blade;

/// A melee weapon with a blade that sticks.
class Sharp : public MeleePickableWeapon {
public:
    void Describe(engine::Fields& fields) override;

    /// Pulls it out of whatever it is stuck in.
    void OnPickUp(sandbox::WeaponHandler& handler) override;

private:
    void ConstructSharp() override;

    void BladeOnStuck() const { PlayAudioOneShot(_bladeEnter); }
    void BladeOnPokeOut() const { PlayAudioOneShot(_bladeExit); }

    engine::Ref<Blade> _blade;
    engine::AudioClip _bladeEnter;
    engine::AudioClip _bladeExit;
};

}  // namespace tarvelo::sandbox
