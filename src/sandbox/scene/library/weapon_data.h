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
    /// The holder turns round only for a stick that is pushed further sideways than this.
    float RotationAbs = 0;

    // Its pose in the hand, whose forearm runs along -y.
    engine::Vec2 LocalHandPosition;
    float LocalHandRotation = 0;

    /// Where the front hand reaches for: from the shoulder, with +x along the aim.
    engine::Vec2 FrontHandPosition;
    engine::Vec2 RotationBorder{-90, 90};
    float AngelOffset = 0;  // added to every aim

    /// Makes it a body that is welded to the hand, and so can be stopped by what it hits.
    bool CreateJoint = false;

    /// Moves the front hand to a second position as the aim runs through the range `SecondPositionAngel`.
    bool SecondPosition = false;
    engine::Vec2 SecondFrontHandPosition;
    engine::Vec2 SecondPositionAngel;

    PickableWeaponData() : BaseWeaponData(ChooseType::Range) {}

    void Describe(engine::Fields& fields) override;
};

struct StaticWeaponData : BaseWeaponData {
    StaticWeaponData() : BaseWeaponData(ChooseType::StaticWeapon) {}
};

}  // namespace tarvelo::sandbox
