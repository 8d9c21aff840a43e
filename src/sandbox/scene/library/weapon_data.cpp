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

}  // namespace tarvelo::sandbox
