/*
 * Names the content fields that weapons add to those of BaseData, all of them optional, with
 * defaults for the numbers and flags in the structs, such as a `rotationBorder` of -90 to 90.
 */
#include "sandbox/scene/library/weapon_data.h"

#include "engine/content/fields.h"

namespace tarvelo::sandbox {

using namespace engine;

void BaseWeaponData::Describe(Fields& fields) {
    BaseData::Describe(fields);
    fields.Optional("particleObject", ParticleObject);
    fields.Optional("damage", Damage);
    fields.Optional("auxiliaryClip", AuxiliaryClip);
}

void PickableWeaponData::Describe(Fields& fields) {
    // Goes up through BaseWeaponData to BaseData; without it a pickable weapon would lose fields
    // such as `damage`.
    BaseWeaponData::Describe(fields);
    fields.Optional("rotationAbs", RotationAbs);
    fields.Optional("localHandPosition", LocalHandPosition);
    fields.Optional("localHandRotation", LocalHandRotation);
    fields.Optional("frontHandPosition", FrontHandPosition);
    fields.Optional("rotationBorder", RotationBorder);
    fields.Optional("angelOffset", AngelOffset);
    fields.Optional("createJoint", CreateJoint);
    fields.Optional("secondPosition", SecondPosition);
    fields.Optional("secondFrontHandPosition", SecondFrontHandPosition);
    fields.Optional("secondPositionAngel", SecondPositionAngel);
}

}  // namespace tarvelo::sandbox
