/*
 * Hands the component types for health, gore and materials to the engine's registry, one call for
 * each of the three groups. `CharacterDestructionPart` is not listed: `DestructionPartGenerator`
 * adds it to scraps from code, and it has no fields to describe.
 */
#include "sandbox/characters/health/components.h"

#include "engine/content/component_registry.h"
#include "sandbox/characters/gore/blood_emitter.h"
#include "sandbox/characters/gore/character_destroyer.h"
#include "sandbox/characters/gore/destroy_particle_object.h"
#include "sandbox/characters/gore/destruction_part_generator.h"
#include "sandbox/characters/gore/splat.h"
#include "sandbox/characters/gore/splat_particles.h"
#include "sandbox/characters/health/destruct_animation_overrider.h"
#include "sandbox/characters/health/electro_damager.h"
#include "sandbox/characters/health/health_component.h"
#include "sandbox/characters/health/health_part.h"
#include "sandbox/characters/health/ragdoll_blinker.h"
#include "sandbox/characters/health/skull_and_spine_view.h"
#include "sandbox/characters/materials/liquid_particle_trigger_handler.h"
#include "sandbox/characters/materials/physicle_material.h"
#include "sandbox/characters/materials/physicle_material_list.h"
#include "sandbox/characters/materials/physicle_materials_handler.h"
#include "sandbox/characters/materials/type_trigger.h"

namespace tarvelo::sandbox {

void RegisterHealthComponents(engine::ComponentRegistry& registry) {
    // Types that take damage or show its effect on the body.
    registry.Add<DestructAnimationOverrider, ElectroDamager, HealthComponent, HealthPart, RagdollBlinker,
                 SkullAndSpineView>();
    // Blood, splats, and the parts that uncover, fade or remove what is left of a body.
    registry.Add<BloodEmitter, CharacterDestroyer, DestroyParticleObject, DestructionPartGenerator, Splat,
                 SplatParticles>();
    // A new type for any group needs its header included above as well as a place in the list.
    registry.Add<LiquidParticleTriggerHandler, PhysicleMaterial, PhysicleMaterialList, PhysicleMaterialsHandler,
                 TypeTrigger>();
}

}  // namespace tarvelo::sandbox
