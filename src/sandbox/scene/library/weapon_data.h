#pragma once

#include "sandbox/scene/library/base_data.h"

namespace tarvelo::sandbox {

struct BaseWeaponData : BaseData {
    engine::Template<> ParticleObject;
    int Damage = 0;
    engine::AudioClip AuxiliaryClip;

    using BaseData::BaseData;

    void Describe(engine::Fields& fields) override;
};

/// A weapon for the hands. Its entry gives its `type`, unless that is `Range`.
struct PickableWeaponData : BaseWeaponData {
    PickableWeaponData() : BaseWeaponData(ChooseType::Range) {}
};

struct StaticWeaponData : BaseWeaponData {
    StaticWeaponData() : BaseWeaponData(ChooseType::StaticWeapon) {}
};

}  // namespace tarvelo::sandbox
