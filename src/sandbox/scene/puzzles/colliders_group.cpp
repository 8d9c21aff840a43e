/*
 * Makes a group of colliders ignore one another, and lets others be added that ignore the whole
 * group. On creation an empty list is first filled from the children, inactive ones included.
 */
#include "sandbox/scene/puzzles/colliders_group.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"

namespace tarvelo::sandbox {

using namespace engine;

void DisableCollision2dForCollidersGroup::Describe(Fields& fields) { fields.Optional("colliders", _colliders); }

void DisableCollision2dForCollidersGroup::InitializeCollidersFromParent() {
    _colliders = Object().GetComponentsInChildren<Collider>(Inactive::Include);
}

void DisableCollision2dForCollidersGroup::OnCreate() {
    if (_colliders.empty()) InitializeCollidersFromParent();
    for (const Ref<Collider>& collider : _colliders) AddCollider(*collider);
}

// The collider is not stored, so two that are added later are not made to ignore each other.
void DisableCollision2dForCollidersGroup::AddCollider(Collider& collider) const {
    for (const Ref<Collider>& part : _colliders) {
        if (part && part.Get() != &collider) collider.IgnoreCollision(*part);
    }
}

}  // namespace tarvelo::sandbox
