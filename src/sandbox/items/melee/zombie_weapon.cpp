/*
 * Gives a zombie two claws that are armed for an attack and disarm themselves on a hit.
 * StartAttack arms both, ZombieHand finds something damageable in what it enters and raises
 * OnMakeHit, and the weapon's Claw deals the damage and leaves the mark. Picking up hangs the
 * hands on the handler's arms, and throwing out brings them back to the weapon.
 */
#include "sandbox/items/melee/zombie_weapon.h"

#include "engine/content/content_library.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "sandbox/core/layers.h"
#include "sandbox/items/destruction/destructable_data.h"
#include "sandbox/items/destruction/stamp.h"
#include "sandbox/items/weapons/weapon_handler.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

// For each hand, so an attack in which both land deals 10.
constexpr int ClawDamage = 5;

Ref<IDamagable> DamagableOf(const Collider& collider) {
    const Ref<GameObject> own = collider.Object();
    const Ref<GameObject> body = collider.Body() ? collider.Body()->Object() : *own;
    // The body's object comes first, then the collider's own, then its parent, and the first one
    // found is taken. Without a body, the collider's own object stands in for it.
    for (const Ref<GameObject>& object : {body, own, own->Parent()}) {
        if (const auto found = object ? object->GetComponent<IDamagable>() : nullptr) return found;
    }
    return nullptr;
}

void Attach(const ZombieHand& hand, Ref<GameObject> parent) {
    hand.Object().SetParent(parent, Keep::LocalPose);
    hand.Object().SetLocalPosition({});
}

}  // namespace

void ZombieHand::Describe(Fields& fields) { fields.Required("collider", _collider); }

void ZombieHand::SetActive(bool isActive) {
    _active = isActive;
    _collider->SetEnabled(isActive);
}

void ZombieHand::OnTriggerEnter(Collider& other) {
    // Leaves the hand armed, so brushing against another zombie does not use up the hit.
    if (!_active || other.Object().Layer() == layers::Zombie) return;
    const Ref<IDamagable> target = DamagableOf(other);
    if (!target) return;

    // Disarms before the event is raised, so a second collider entered in the same step finds
    // _active false.
    Deactivate();
    OnMakeHit(*target, *this);
}

void ZombiePickableWeapon::Describe(Fields& fields) {
    PickableWeapon::Describe(fields);
    fields.Required("frontHand", _frontHand);
    fields.Required("backHand", _backHand);
    fields.Required("stamp", _stamp);
    fields.Required("destructableData", _destructableData);
}

void ZombiePickableWeapon::InitCurrent() {
    _frontHand->OnMakeHit.Subscribe(this, &ZombiePickableWeapon::Claw);
    _backHand->OnMakeHit.Subscribe(this, &ZombiePickableWeapon::Claw);
}

void ZombiePickableWeapon::StartAttack() {
    _frontHand->Activate();
    _backHand->Activate();
}

void ZombiePickableWeapon::StopAttack() {
    // Disarms a hand that hit nothing, which would otherwise stay armed after the attack.
    _frontHand->Deactivate();
    _backHand->Deactivate();
}

void ZombiePickableWeapon::OnPickUp(sandbox::WeaponHandler& handler) {
    PickableWeapon::OnPickUp(handler);
    Attach(*_backHand, handler.BackHand());
    Attach(*_frontHand, handler.FrontHand());
}

void ZombiePickableWeapon::OnThrowOut() {
    PickableWeapon::OnThrowOut();
    Attach(*_backHand, Object());
    Attach(*_frontHand, Object());
}

void ZombiePickableWeapon::Claw(IDamagable& target, ZombieHand& hand) const {
    target.ApplyDamage(ClawDamage, hand.Object(), false, DamageType::None, {});
    // Uses the hand's own position as the point of the mark, as OnMakeHit carries no contact
    // point.
    _stamp->Execute(_destructableData, target.DestructableData(), hand.Object().Position());
}

}  // namespace tarvelo::sandbox
