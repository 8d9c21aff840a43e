/*
 * Reads a weapon's damage and looks up what it can hurt behind a touched collider.
 */
#include "sandbox/characters/toilets/toilet_weapon.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "sandbox/characters/health/damagable.h"

namespace tarvelo::sandbox {

using namespace engine;

void ToiletWeapon::Describe(Fields& fields) { fields.Optional("damage", Damage); }

Ref<IDamagable> ToiletWeapon::VictimAt(const Collider& collider) const {
    const Ref<RigidBody> body = collider.Body();
    // A collider without a body gives null, and so does the one handed to Construct, which keeps
    // the weapon off its owner.
    return body && SelfCollision.Get() != &collider ? body->Object().GetComponent<IDamagable>() : nullptr;
}

}  // namespace tarvelo::sandbox
