/*
 * Switches the four material objects so that the one matching `_type` is active and the others are
 * not.
 */
#include "sandbox/characters/materials/physicle_material_list.h"

#include "engine/content/fields.h"
#include "sandbox/characters/materials/physicle_material.h"

namespace tarvelo::sandbox {

using namespace engine;

void PhysicleMaterialList::Describe(Fields& fields) {
    fields.Required("fire", _fire);
    fields.Required("water", _water);
    fields.Required("chemical", _chemical);
    fields.Required("cold", _cold);
}

void PhysicleMaterialList::OnStart() {
    // A type set before the start is kept; water is only the fallback.
    if (_type == PhysicMaterialType::None) SetMaterial(PhysicMaterialType::Water);
}

void PhysicleMaterialList::SetMaterial(PhysicMaterialType type) {
    // Setting `None` on a fresh bullet returns here and switches nothing, so the start still picks
    // water.
    if (std::exchange(_type, type) == type) return;
    _fire->Object().SetActive(type == PhysicMaterialType::Lava);
    _water->Object().SetActive(type == PhysicMaterialType::Water);
    _chemical->Object().SetActive(type == PhysicMaterialType::Chemical);
    _cold->Object().SetActive(type == PhysicMaterialType::Cold);
}

}  // namespace tarvelo::sandbox
