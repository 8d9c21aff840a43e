/*
 * Turns landings of an effect's particles into foreground splats until enough have been made.
 * `OnCreate` takes the services of the entity above, and without services the landings are
 * ignored.
 */
#include "sandbox/characters/gore/splat_particles.h"

#include <ranges>

#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "sandbox/characters/gore/splat.h"
#include "sandbox/scene/spawning/spawn_objects.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr int MaxParticles = 1;  // with more splats than this, no further landing counts
constexpr int MaxSplatsPerLanding = 3;

}  // namespace

void SplatParticles::Describe(Fields& fields) {
    TarveloEntity::Describe(fields);
    fields.Required("splatParticles", _splatParticles);
    fields.Required("objectPool", _objectPool);
}

void SplatParticles::OnCreate() {
    _splatParticles->Collided.Subscribe(this, &SplatParticles::OnParticleCollision);
    // The search starts at the parent because this component is itself a `TarveloEntity` and would
    // otherwise find itself.
    const Ref<TarveloEntity> owner =
        Object().Parent() ? Object().Parent()->GetComponentInParent<TarveloEntity>() : nullptr;
    if (owner && owner->GameComponets()) Construct(*owner->GameComponets());
}

void SplatParticles::OnParticleCollision(std::span<const ParticleHit> hits) {
    // The total is checked per landing, not per splat. A landing with one hit leaves the count at
    // 1, so the next may still add three, and at 4 no more are accepted.
    if (!GameComponets() || _currentParticlesCount > MaxParticles) return;
    for (const ParticleHit& hit : hits | std::views::take(MaxSplatsPerLanding)) {
        ++_currentParticlesCount;
        const Ref<GameObject> stain = GameComponets()->SpawnObjects->CreateBlood(_objectPool, hit.Point, 0);
        if (const Ref<Splat> splat = stain->GetComponent<Splat>()) {
            splat->Initialize(SplatLocation::Foreground, hit.Collider->Bounds());
        }
    }
}

}  // namespace tarvelo::sandbox
