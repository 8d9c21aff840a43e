/*
 * Loads a gun with the material that its tank touches: the type is looked up in the table of
 * loads, the matching jet and type go to the weapon, and the tank's sprite takes the load's
 * colour.
 */
#include "sandbox/items/guns/gun_filler.h"

#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "sandbox/characters/materials/physicle_material.h"
#include "sandbox/items/guns/range_pickable_weapon.h"

namespace tarvelo::sandbox {

using namespace engine;

void PhysicMatetialsFiller::Load::Describe(Fields& fields) {
    fields.Required("jet", Jet);
    fields.Required("color", Color);
}

void PhysicMatetialsFiller::Describe(Fields& fields) {
    fields.Required("weapon", _weapon);
    fields.Required("loads", _loads);
    fields.Required("baloonSprite", _baloonSprite);
}

void PhysicMatetialsFiller::OnTriggerEnter(Collider& other) {
    const auto pool = other.Object().GetComponent<PhysicleMaterial>();
    // Material that is not marked as a filler leaves the gun as it was, and so does a type without
    // an entry in the table.
    if (!pool || !pool->Filler()) return;
    const auto load = _loads.find(pool->Type());
    if (load == _loads.end()) return;

    _weapon->SetFXBullets(load->second.Jet, pool->Type());
    _baloonSprite->SetColor(load->second.Color);
}

}  // namespace tarvelo::sandbox
