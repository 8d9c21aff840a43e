/*
 * Provides small actions for an item's events. Each `Describe` reads the settings and publishes
 * the methods under the names that content uses.
 */
#include "sandbox/items/weapons/item_actions.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "sandbox/scene/spawning/pool_hub.h"

namespace tarvelo::sandbox {

using namespace engine;

// Two colliders against three make six calls, and an empty list makes none. Passing false undoes
// an earlier true for the same pairs.
void IgnoreCollisions(ColliderSpan first, ColliderSpan second, bool isIgnored) {
    for (const Ref<Collider>& one : first) {
        for (const Ref<Collider>& other : second) {
            if (one && other) one->IgnoreCollision(*other, isIgnored);
        }
    }
}

void DisableCollision::Describe(Fields& fields) {
    fields.Required("collidersFirst", _collidersFirst);
    fields.Required("collidersSecond", _collidersSecond);
    fields.Action("Disable", [this] { Disable(); });
    fields.Action("Enable", [this] { Enable(); });
}

void ResetPosition::Describe(Fields& fields) {
    fields.Optional("localPosition", _localPosition);
    fields.Action("ResetPos", [this] { ResetPos(); });
}

void SpawnPoolObject::Describe(Fields& fields) {
    fields.Required("objectPool", _objectPool);
    fields.Action("Spawn", [this] { Spawn(); });
}

// `Construct` must have supplied the pool hub first; `BaseWeapon::Construct` does so for spawners
// among its children.
void SpawnPoolObject::Spawn() const { _poolHub->Spawn(_objectPool, Object().Position()); }

}  // namespace tarvelo::sandbox
