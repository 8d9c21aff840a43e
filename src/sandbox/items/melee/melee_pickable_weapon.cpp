/*
 * Ties a melee weapon's life in the hand to its damager and its bodies. Picking up and throwing
 * out switch the damager's held flag and the gravity together, while dragging and dropping raise
 * events that parts such as SaberDamager follow. Lever reports its collisions back to the weapon,
 * which plays the sound.
 */
#include "sandbox/items/melee/melee_pickable_weapon.h"

#include "engine/content/fields.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "sandbox/items/melee/melee_damager.h"

namespace tarvelo::sandbox {

using namespace engine;

void MeleePickableWeapon::Describe(Fields& fields) {
    PickableWeapon::Describe(fields);
    fields.Required("meleeDamager", _meleeDamager);
    fields.Required("rigidbodies", _rigidbodies);
}

void MeleePickableWeapon::InitCurrent() {
    _meleeDamager->Construct(*GameComponets());
    // Comes last, so a subclass hooks up its blade when the damager is already constructed.
    ConstructSharp();
}

void MeleePickableWeapon::OnPickUp(sandbox::WeaponHandler& handler) {
    PickableWeapon::OnPickUp(handler);
    _meleeDamager->OnPickUp();
    SetGravityScale(0);
}

void MeleePickableWeapon::OnThrowOut() {
    PickableWeapon::OnThrowOut();
    _meleeDamager->OnThrowOut();
    SetGravityScale(1);
}

void MeleePickableWeapon::SetGravityScale(float scale) const {
    for (const Ref<RigidBody>& body : _rigidbodies) body->SetGravityScale(scale);
}

void MeleePickableWeapon::OnBeginDrag() {
    OnDragEvent();
    BeginDrag(std::make_unique<MotionState>(SelfRigidbody(), CameraConverter(), _drag));
}

void MeleePickableWeapon::Drop() {
    // Raised before the base class drops the weapon, so listeners that ask IsPicked() see the
    // state from before the drop.
    OnDropEvent();
    PickableWeapon::Drop();
}

void MeleePickableWeapon::SetStampExclusion(std::span<const Ref<SpriteRenderer>> sprites) {
    for (const Ref<SpriteRenderer>& sprite : sprites) {
        // Adds to the list without clearing it. EnableCollisionWithOwner empties it when the owner
        // can be hit again.
        if (sprite) _meleeDamager->ExclusionStamp.emplace_back(sprite->Object());
    }
}

void MeleePickableWeapon::EnableCollisionWithOwner(ColliderSpan ownerColliders) {
    PickableWeapon::EnableCollisionWithOwner(ownerColliders);
    _meleeDamager->ExclusionStamp.clear();
}

void MeleePickableWeapon::LeverTouch(const Collision& /*collision*/) {
    if (Inited()) PlayAudioOneShot(Data().CrashAudio);
}

void Lever::OnStart() { _meleePickableWeapon = Object().GetComponentInParent<MeleePickableWeapon>(); }

void Lever::OnCollisionEnter(const Collision& collision) {
    if (_meleePickableWeapon) _meleePickableWeapon->LeverTouch(collision);
}

}  // namespace tarvelo::sandbox
