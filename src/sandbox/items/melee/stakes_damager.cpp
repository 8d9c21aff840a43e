/*
 * Deals damage to damageable bodies that collide with the spikes, and answers blows on the spikes
 * themselves with a particle effect.
 */
#include "sandbox/items/melee/stakes_damager.h"

#include "engine/content/content_library.h"
#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "sandbox/characters/health/health_part.h"
#include "sandbox/items/destruction/destructable_data.h"
#include "sandbox/items/destruction/stamp.h"

namespace tarvelo::sandbox {

using namespace engine;

void StakesDamager::Describe(Fields& fields) {
    fields.Required("destructableConfig", _destructableConfig);
    fields.Required("stamp", _stamp);
    fields.Optional("damage", _damage);
    fields.Optional("damageType", _damageType);
    fields.Required("hitParticle", _hitParticle);
}

void StakesDamager::ApplyDamage(int /*value*/, GameObject& /*from*/, bool /*force*/, DamageType type, Vec2 contact) {
    // The value is ignored, as spikes have no health to lose. Laser blades, presses and claws deal
    // DamageType::None, so they raise no sparks here.
    if (type != DamageType::Melee && type != DamageType::Range) return;
    _hitParticle->Object().SetPosition(contact);
    _hitParticle->Play();
}

void StakesDamager::OnCollisionEnter(const Collision& collision) {
    const auto target = collision.OtherBody ? collision.OtherBody->Object().GetComponent<IDamagable>() : nullptr;
    if (!target) return;

    target->ApplyDamage(_damage, Object(), false, _damageType, collision.Point());
    // Whatever can be hurt has taken the damage by now, but just body parts get the mark.
    if (target.As<HealthPart>()) _stamp->Execute(_destructableConfig, target->DestructableData(), collision.Point());
}

}  // namespace tarvelo::sandbox
