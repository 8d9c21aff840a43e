#pragma once

#include "sandbox/characters/materials/physic_material_type.h"
#include "sandbox/items/weapons/pickable_weapon.h"

namespace tarvelo::engine {
class ParticleSystem;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

/// A weapon that can be loaded with a material.
class IElementalWeapon {
public:
    virtual ~IElementalWeapon() = default;

    /// `particle` is the jet that goes with its shots from now on.
    virtual void SetFXBullets(engine::Ref<engine::ParticleSystem> particle, PhysicMaterialType materialType) = 0;
};

/// A gun with pooled bullets. It fires while its holder attacks, or while it is dragged and a second finger aims it.
class RangePickableWeapon : public PickableWeapon, public IElementalWeapon {
public:
    void Describe(engine::Fields& fields) override;

    void StartAttack() override;
    void StopAttack() override;

    /// The first shot comes at once, however recent the last one was.
    void StartAutoShoot();
    void StopAutoShoot();
    virtual void Shoot();

    void SetFXBullets(engine::Ref<engine::ParticleSystem> particle, PhysicMaterialType materialType) override;
    void Drop() override;

protected:
    /// The fields that do not concern its bullets.
    void DescribeGun(engine::Fields& fields);

    const engine::GameObject& GunBarrel() const { return *_gunBarrel; }
    void ShowShot() const;

private:
    void OnBeginDrag() override;
    void OnTouch(const engine::Collision& collision) override;

    engine::Routine AutoShoot();

    engine::ObjectPool _bulletPool;
    engine::Ref<engine::GameObject> _gunBarrel;  // its up axis is the line of fire
    engine::Ref<engine::ParticleSystem> _shoot;
    engine::Ref<engine::ParticleSystem> _usedShell;
    engine::Ref<engine::ParticleSystem> _fxBullets;
    float _fireDelay = 0;
    float _recoilAngel = 0;
    float _recoilDuration = 0;
    float _shakeMultiplier = 3;
    bool _elemental = false;
    PhysicMaterialType _materialType = PhysicMaterialType::Water;

    engine::Ref<engine::Coroutine> _autoShootRoutine;
};

}  // namespace tarvelo::sandbox
