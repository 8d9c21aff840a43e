/*
 * Gives the explosives their shared trigger test and their shared way of going off, and ties a
 * button to the remote trigger.
 */
#include "sandbox/items/explosives/explosion_object.h"

#include "engine/content/fields.h"
#include "engine/physics/collision.h"
#include "engine/ui/button.h"

namespace tarvelo::sandbox {

using namespace engine;

void ExplosionObject::Describe(Fields& fields) {
    PickableWeapon::Describe(fields);
    _blast.Describe(fields);
    fields.Optional("collisionTriggerForce", _collisionTriggerForce);
}

bool ExplosionObject::IsHardHit(const Collision& collision) const {
    // Compares squares: for an impact speed of 10, the threshold must be 100. At the default of 0
    // any touch passes.
    return !_hasActivated && collision.RelativeVelocity.SquaredLength() >= _collisionTriggerForce;
}

void ExplosionObject::Explode() {
    // Does not test the flag first, because a lit fuse has already set it by now. Repeated calls
    // are stopped inside the blast.
    _hasActivated = true;
    LeaveHand();
    _blast.Explode(Object());
}

void ExplosionUIActivator::Describe(Fields& fields) {
    fields.Required("actionButton", _actionButton);
    fields.Required("explosionObject", _explosionObject);
    fields.Optional("offset", _offset);
}

void ExplosionUIActivator::OnCreate() {
    _actionButton->Clicked.Subscribe(this, [this] {
        _explosionObject->Action();
        _actionButton->Object().SetActive(false);
    });
}

void ExplosionUIActivator::OnLateUpdate() {
    // Placed anew each frame in world space, so the button follows the explosive without turning
    // with it.
    _actionButton->Object().SetWorldPose(_explosionObject->Object().Position() + _offset, 0);
}

}  // namespace tarvelo::sandbox
