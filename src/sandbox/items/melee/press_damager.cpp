/*
 * Hurts the damageable body that enters the trigger, then adds a mark and one blood particle if
 * there is a contact point close enough to this object.
 */
#include "sandbox/items/melee/press_damager.h"

#include "engine/content/content_library.h"
#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "sandbox/items/destruction/destructable_data.h"
#include "sandbox/items/destruction/stamp.h"
#include "sandbox/scene/library/weapon_data.h"
#include "shell/toolkit/distance.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr float MinDistance = 2;  // squared

}  // namespace

void PressDamager::Describe(Fields& fields) {
    fields.Required("weaponData", _weaponData);
    fields.Required("destructableData", _destructableData);
    fields.Required("stamp", _stamp);
    fields.Required("bloodexplosion", _bloodexplosion);
}

void PressDamager::OnTriggerEnter(Collider& other) {
    // Looks on the object of the collider's body, so a collider without a body is passed over.
    const Ref<IDamagable> target = other.Body() ? other.Body()->Object().GetComponent<IDamagable>() : nullptr;
    if (!target) return;

    // Set before the distance test, so Current() also reports a target that was hurt too far away
    // to be marked.
    _current = target;
    target->ApplyDamage(_weaponData->Damage, Object(), false, DamageType::None, {});

    const std::optional<Vec2> point = other.FirstContactPoint();
    if (!point || shell::Distance::GetDistance(*point, Object().Position()) > MinDistance) return;
    _stamp->Execute(_destructableData, target->DestructableData(), *point);
    // The one emitter is shared by all hits, so it has to be moved before it emits.
    _bloodexplosion->Object().SetPosition(*point);
    _bloodexplosion->Emit(1);
}

}  // namespace tarvelo::sandbox
