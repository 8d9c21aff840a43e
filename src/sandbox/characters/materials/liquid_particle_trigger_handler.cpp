/*
 * Moves a single particle system to the point of the entering collider nearest to this object, and
 * only then emits, so that the burst starts at the new place.
 */
#include "sandbox/characters/materials/liquid_particle_trigger_handler.h"

#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"

namespace tarvelo::sandbox {

using namespace engine;

void LiquidParticleTriggerHandler::Describe(Fields& fields) {
    fields.Required("waterDripsFX", _waterDripsFX);
    fields.Optional("count", _count);
}

void LiquidParticleTriggerHandler::OnTriggerEnter(Collider& other) {
    _waterDripsFX->Object().SetPosition(other.ClosestPoint(Object().Position()));
    _waterDripsFX->Emit(_count);
}

}  // namespace tarvelo::sandbox
