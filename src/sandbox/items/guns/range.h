#pragma once

#include "sandbox/items/weapons/pickable_weapon.h"

namespace tarvelo::engine {
class ParticleSystem;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

/// An old-fashioned gun. Each shot is a new copy of `bullet`, which must launch itself, and kicks the gun
/// to the world's left and upwards.
class Range : public PickableWeapon {
public:
    /// Seconds between shots.
    float SpeedFire = 1;

    void Describe(engine::Fields& fields) override;

    void StartShooting(bool condition);
    void StartAttack() override { StartShooting(true); }
    void StopAttack() override { StartShooting(false); }
    void Drop() override;

private:
    void OnBeginDrag() override;
    void OnTouch(const engine::Collision& collision) override;

    engine::Routine FireLoop();

    engine::Template<> _bullet;
    engine::Ref<engine::GameObject> _gunBarrel;
    engine::Ref<engine::ParticleSystem> _shoot;
    float _horizontalRecoil = 0;
    float _verticalRecoil = 0;

    engine::Ref<engine::Coroutine> _fireLoop;
};

}  // namespace tarvelo::sandbox
