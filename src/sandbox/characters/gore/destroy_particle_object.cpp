#include "sandbox/characters/gore/destroy_particle_object.h"

#include "engine/content/fields.h"

namespace tarvelo::sandbox {

using namespace engine;

void DestroyParticleObject::Describe(Fields& fields) { fields.Required("timeToDestroy", _timeToDestroy); }

void DestroyParticleObject::OnStart() { Destroy(Object(), _timeToDestroy); }

}  // namespace tarvelo::sandbox
