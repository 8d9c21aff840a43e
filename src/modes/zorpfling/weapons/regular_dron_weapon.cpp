/*
 * Deals its hit damage to the first destructable thing it collides with, then ignores later
 * contacts.
 */
#include "modes/zorpfling/weapons/regular_dron_weapon.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "modes/zorpfling/drones/destructable.h"

namespace tarvelo::zorpfling {

using namespace engine;

void RegularDronWeapon::Describe(Fields& fields) {
    DronWeapon::Describe(fields);
    fields.Optional("hitDamage", _hitDamage);
}

void RegularDronWeapon::OnCollisionEnter(const Collision& collision) {
    if (_hasActivated) return;
    const auto target = collision.Other.Object().GetComponent<IDestructable>();
    // A contact with something that has no such component returns before the flag is set, so the
    // hit is kept for a later one.
    if (!target) return;
    target->OnCollided(&collision, DamageType::StrongHit, _hitDamage);
    _hasActivated = true;
    PlayCameraShake();
}

}  // namespace tarvelo::zorpfling
