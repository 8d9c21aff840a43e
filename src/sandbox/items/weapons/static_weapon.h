#pragma once

#include "sandbox/items/weapons/base_weapon.h"
#include "sandbox/items/weapons/weapon_states.h"
#include "sandbox/scene/library/weapon_data.h"

namespace tarvelo::sandbox {

/// A weapon on a stand or on a vehicle. Nobody hands it data, so it needs `autoInit` and `defaultData`.
class StaticWeapon : public BaseWeapon {
public:
    StaticWeapon();

    void Describe(engine::Fields& fields) override;

    const StaticWeaponData& Data() const { return *_data; }

    /// Degrees up from the way that it faces.
    void ChangeRotation(float degrees) const;

    /// Faces the way of the sign; 0 changes nothing.
    void ChangeLookSide(float inputX);

    /// Refused without a `body`.
    bool TryBeginDrag(engine::Vec2 clickPoint) override;
    void Drop() override;

protected:
    virtual void InitCurrent() {}

private:
    void OnInit() override;

    engine::Config<StaticWeaponData> _defaultData;
    engine::Ref<engine::GameObject> _rotateObject;  // what the aim turns; the rotator's target lies above it

    engine::Config<StaticWeaponData> _data;
    WeaponDropState _dropState;
};

}  // namespace tarvelo::sandbox
