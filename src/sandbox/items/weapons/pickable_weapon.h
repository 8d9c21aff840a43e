#pragma once

#include "sandbox/characters/look_side.h"
#include "sandbox/items/weapons/base_weapon.h"
#include "sandbox/items/weapons/item_actions.h"
#include "sandbox/items/weapons/weapon_states.h"
#include "sandbox/scene/library/weapon_data.h"

namespace tarvelo::engine {
class SortingGroup;
class SpriteRenderer;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

class WeaponHandler;

/// A weapon that lies free, is dragged by the finger, or is held by a puppet. It points along +x from its grip.
/// Content starts from sandbox/items/weapons/pickable.
class PickableWeapon : public BaseWeapon {
public:
    void Describe(engine::Fields& fields) override;

    /// With `autoInit`, `Init` replaces it by the weapon's own.
    const PickableWeaponData& Data() const { return *_data; }
    void SetData(engine::Config<PickableWeaponData> data) { _data = data; }

    virtual bool CanPickUp() const { return Inited(); }
    bool IsPicked() const { return static_cast<bool>(_weaponHandler); }
    bool OneHand() const { return _oneHand; }

    /// Where the second hand takes hold, and the body that it is pinned to, if any.
    engine::Ref<engine::GameObject> BackHandPoint() const { return _backHandPoint; }
    engine::Ref<engine::RigidBody> BackHandBody() const { return _backHandBody; }

    /// Has its holder, if any, throw it out. For a weapon that is about to leave the scene.
    void LeaveHand() const;

    void Rotate(LookSide lookSide);
    void DefaultRotate();
    void EnablePhysics() const;
    void DisablePhysics() const;

    bool TryBeginDrag(engine::Vec2 clickPoint) override;
    void Drop() override;

    // For the holder.

    virtual void OnPickUp(WeaponHandler& handler);
    virtual void OnThrowOut();
    virtual void SetStampExclusion(std::span<const engine::Ref<engine::SpriteRenderer>> /*sprites*/) {}
    void DisableCollisionWithOwner(ColliderSpan ownerColliders);

    /// Takes effect once the weapon has fallen clear, or it would wedge in its owner or stab him.
    virtual void EnableCollisionWithOwner(ColliderSpan ownerColliders);

    /// Whether `Colliders` are switched off while it is held.
    bool DisableCollisionOnPickUp() const { return _disableCollisionOnPickUp; }
    ColliderSpan Colliders() const { return _colliders; }
    void BeforeDisableCollision() const { SwitchColliders(false); }
    void BeforeEnableCollision() const { SwitchColliders(true); }

protected:
    WeaponDropState DropState;
    WeaponPickUpState PickUpState;

    /// The kind's own set-up, with the data at hand.
    virtual void InitCurrent() {}
    virtual void OnTouch(const engine::Collision& /*collision*/) {}

    /// The finger has taken hold of it.
    virtual void OnBeginDrag();

    /// Unless the weapon is making a sound already.
    void PlayAudioOneShot(engine::AudioClip clip) const;

    engine::Ref<sandbox::WeaponHandler> WeaponHandler() const { return _weaponHandler; }
    engine::Ref<sandbox::CameraConverter> CameraConverter() const { return GameComponets()->CameraConverter; }

private:
    void OnInit() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    engine::Routine FallClear();
    bool IsWithinFormerOwner() const;
    void ForgetFormerOwner();
    void SwitchColliders(bool isOn) const;
    void SortAt(std::string_view layer, int order) const;

    engine::Config<PickableWeaponData> _defaultData;
    bool _oneHand = true;
    engine::Ref<engine::GameObject> _backHandPoint;
    engine::Ref<engine::RigidBody> _backHandBody;
    bool _disableCollisionOnPickUp = false;
    std::vector<engine::Ref<engine::Collider>> _colliders;
    std::vector<engine::Ref<engine::Collider>> _disableCollisionWithOwner;
    std::vector<engine::Ref<engine::GameObject>> _changeLayerToDamage;
    engine::Ref<WeaponInteraction> _weaponInteraction;
    engine::Ref<engine::SortingGroup> _sortingGroup;

    engine::Config<PickableWeaponData> _data;
    engine::Ref<sandbox::WeaponHandler> _weaponHandler;
    std::vector<engine::Ref<engine::Collider>> _formerOwner;
};

// Weapons that are only carried, and leave everything else to a damager on them.

class Blunt1 : public PickableWeapon {};
class Sharp2 : public PickableWeapon {};

}  // namespace tarvelo::sandbox
