/*
 * Schedules the object's own destruction as soon as it starts, so `TimeToDestroy` must be set
 * before then.
 */
#include "sandbox/characters/gore/destroy_particle_object.h"

#include "engine/content/fields.h"

namespace tarvelo::sandbox {

using namespace engine;

void DestroyParticleObject::Describe(Fields& fields) { fields.Required("timeToDestroy", TimeToDestroy); }

void DestroyParticleObject::OnStart() { Destroy(Object(), TimeToDestroy); }

}  // namespace tarvelo::sandbox
