/*
 * Moves a weapon between lying loose, being dragged and being held. The holder calls `OnPickUp`
 * and `OnThrowOut`, which set and clear `_weaponHandler`; `IsPicked` reads that reference, and
 * both `Rotate` and `Drop` choose their course by it. After a throw, collisions with the former
 * owner stay ignored until a coroutine finds the two apart.
 */
#include "sandbox/items/weapons/pickable_weapon.h"

#include "engine/audio/audio_source.h"
#include "engine/content/content_library.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sorting.h"
#include "sandbox/items/interaction/weapon_interaction.h"
#include "sandbox/items/weapons/rotators.h"
#include "sandbox/items/weapons/weapon_handler.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

// Between its holder's head and front arm.
constexpr std::string_view HeldLayer = "Character";
constexpr int HeldOrder = 105;

// Behind bodies and props, which hide a blade that is stuck in them.
constexpr std::string_view LooseLayer = "Default";
constexpr int LooseOrder = -1;

}  // namespace

void PickableWeapon::Describe(Fields& fields) {
    BaseWeapon::Describe(fields);
    fields.Optional("defaultData", _defaultData);
    fields.Optional("oneHand", _oneHand);
    fields.Optional("backHandPoint", _backHandPoint);
    fields.Optional("backHandBody", _backHandBody);
    fields.Optional("disableCollisionOnPickUp", _disableCollisionOnPickUp);
    fields.Optional("colliders", _colliders);
    fields.Optional("disableCollisionWithOwner", _disableCollisionWithOwner);
    fields.Optional("changeLayerToDamage", _changeLayerToDamage);
    fields.Optional("sortingGroup", _sortingGroup);
    fields.Optional("weaponInteraction", _weaponInteraction);
}

void PickableWeapon::OnInit() {
    // The data must be in place before `InitCurrent`, which may read it.
    if (_autoInit) _data = _defaultData;
    InitCurrent();
    // Built here because its arguments are filled in by `Describe`, after the constructor has run.
    // `Init` lets this happen only once, so the state is not replaced while the machine is using
    // it.
    DropState = WeaponDropState(_weaponInteraction, _changeLayerToDamage);
    _stateMachine.ChangeState(DropState);
}

void PickableWeapon::OnPickUp(sandbox::WeaponHandler& handler) {
    // Set before the state changes, so that the weapon already counts as picked when `PickUpState`
    // is entered.
    _weaponHandler = handler;
    _stateMachine.ChangeState(PickUpState);
    SortAt(HeldLayer, HeldOrder);
}

void PickableWeapon::OnThrowOut() {
    _weaponHandler = nullptr;
    _stateMachine.ChangeState(DropState);
    SortAt(LooseLayer, LooseOrder);
}

void PickableWeapon::SortAt(std::string_view layer, int order) const {
    if (!_sortingGroup) return;
    _sortingGroup->SetSortingLayer(SortingLayer::Named(layer));
    _sortingGroup->SetSortingOrder(order);
}

void PickableWeapon::LeaveHand() const {
    if (_weaponHandler) _weaponHandler->WeaponLeaving();
}

void PickableWeapon::Rotate(LookSide lookSide) {
    // `RotateVFX` flips parts relative to their present pose, so running it twice for the same
    // side could undo the first flip.
    if (_objectRotator->LookSide() == lookSide) return;

    // The hand mirrors what it holds.
    if (IsPicked()) {
        _objectRotator->SetupRotation(lookSide);
    } else {
        _objectRotator->Rotate(lookSide);
    }
    RotateVFX();
}

// Mirrors the weapon itself only once `OnThrowOut` has cleared the holder; before that, `Rotate`
// would just record the side.
void PickableWeapon::DefaultRotate() { Rotate(_objectRotator->DefaultLookSide()); }

void PickableWeapon::EnablePhysics() const { SelfRigidbody()->SetType(BodyType::Dynamic); }

void PickableWeapon::DisablePhysics() const { SelfRigidbody()->SetType(BodyType::Kinematic); }

bool PickableWeapon::TryBeginDrag(Vec2 /*clickPoint*/) {
    if (!CanPickUp()) return false;
    OnBeginDrag();
    return true;
}

void PickableWeapon::OnBeginDrag() {
    BeginDrag(std::make_unique<MotionState>(SelfRigidbody(), CameraConverter(), _drag));
    _onDrag();
}

void PickableWeapon::Drop() {
    if (IsPicked()) {
        // A weapon can be dragged while a puppet holds it, and then goes back to its held state
        // instead of the loose one.
        _stateMachine.ChangeState(PickUpState);
    } else {
        _stateMachine.ChangeState(DropState);
    }
    _onDrop();
}

void PickableWeapon::DisableCollisionWithOwner(ColliderSpan ownerColliders) {
    // This has to come first: if the new owner is also the former one, forgetting him afterwards
    // would switch his collisions back on.
    ForgetFormerOwner();
    IgnoreCollisions(_disableCollisionWithOwner, ownerColliders, true);
}

void PickableWeapon::EnableCollisionWithOwner(ColliderSpan ownerColliders) {
    // The span is copied because the coroutine below goes on using the colliders after this call
    // has returned.
    _formerOwner.assign(ownerColliders.begin(), ownerColliders.end());
    IgnoreCollisions(_disableCollisionWithOwner, _formerOwner, true);
    StartCoroutine(FallClear());
}

// Checks once a frame. If a new owner takes the weapon meanwhile, `_formerOwner` is emptied, the
// loop ends at its next check, and the final call has no pairs left to change.
Routine PickableWeapon::FallClear() {
    while (IsWithinFormerOwner()) co_await NextFrame();
    ForgetFormerOwner();
}

bool PickableWeapon::IsWithinFormerOwner() const {
    for (const Ref<Collider>& part : _formerOwner) {
        // Triggers do not block the weapon, so it need not clear them, and parts that are gone
        // cannot hold up the wait.
        if (!part || part->IsTrigger()) continue;
        const Rect bounds = part->Bounds();
        // Compares bounding rectangles, not exact shapes, so the wait may last a little longer
        // than the real overlap.
        const auto overlaps = [&bounds](Ref<Collider> own) { return own->Bounds().Overlaps(bounds); };
        if (std::ranges::any_of(_disableCollisionWithOwner, overlaps)) return true;
    }
    return false;
}

void PickableWeapon::ForgetFormerOwner() {
    // The exchange empties the member and hands over the old list, which lives until the call
    // ends, so the span made from it stays valid.
    IgnoreCollisions(_disableCollisionWithOwner, std::exchange(_formerOwner, {}), false);
}

void PickableWeapon::SwitchColliders(bool isOn) const {
    if (!_disableCollisionOnPickUp) return;
    for (const Ref<Collider>& collider : _colliders) collider->SetEnabled(isOn);
}

void PickableWeapon::OnCollisionEnter(const Collision& collision) {
    // Touches before `Init` are dropped, since the kind's own set-up has not run yet.
    if (Inited()) OnTouch(collision);
}

void PickableWeapon::PlayAudioOneShot(AudioClip clip) const {
    if (!_audioSource->IsPlaying()) _audioSource->PlayOneShot(clip);
}

}  // namespace tarvelo::sandbox
