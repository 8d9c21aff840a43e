#pragma once

#include "sandbox/core/state.h"

namespace tarvelo::sandbox {

class PuppetRotator;
class StaticWeapon;
class WeaponHandler;

/// A weapon in the hands. A gun points along the stick, to whichever side the puppet faces; a melee weapon can also
/// be swung back over the shoulder.
class HandEquipmentState : public EquipmentState {
public:
    HandEquipmentState(engine::Ref<WeaponHandler> weaponHandler, engine::Ref<PuppetRotator> puppetRotator)
        : _weaponHandler(weaponHandler), _puppetRotator(puppetRotator) {}

    void InputVelocity(engine::Vec2 input) override;
    void StartAttack() override;
    void StopAttack() override;
    void MakeOneAttack() override;

private:
    float AimAngle(engine::Vec2 input) const;

    engine::Ref<WeaponHandler> _weaponHandler;
    engine::Ref<PuppetRotator> _puppetRotator;
};

/// A mounted weapon, worked from a seat.
class StaticEquipmentState : public EquipmentState {
public:
    /// The weapon that is given up stops firing.
    void SetupStaticWeapon(engine::Ref<StaticWeapon> staticWeapon);

    void Exit() override { SetupStaticWeapon(nullptr); }
    void InputVelocity(engine::Vec2 input) override;
    void StartAttack() override;
    void StopAttack() override;

private:
    engine::Ref<StaticWeapon> _staticWeapon;
};

}  // namespace tarvelo::sandbox
