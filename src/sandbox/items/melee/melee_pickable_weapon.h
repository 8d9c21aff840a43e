#pragma once

#include "sandbox/items/weapons/pickable_weapon.h"

namespace tarvelo::sandbox {

class MeleeDamager;

/// A weapon that hurts by touch, through its damager. It weighs nothing in the hand.
class MeleePickableWeapon : public PickableWeapon {
public:
    engine::Event<> OnDragEvent;
    engine::Event<> OnDropEvent;

    void Describe(engine::Fields& fields) override;

    void OnPickUp(sandbox::WeaponHandler& handler) override;
    void OnThrowOut() override;
    void Drop() override;

    /// Spares its holder its own marks.
    void SetStampExclusion(std::span<const engine::Ref<engine::SpriteRenderer>> sprites) override;
    void EnableCollisionWithOwner(ColliderSpan ownerColliders) override;

    /// Its `Lever` has struck something.
    virtual void LeverTouch(const engine::Collision& collision);

protected:
    virtual void ConstructSharp() {}

private:
    void InitCurrent() override;
    void OnBeginDrag() override;

    void SetGravityScale(float scale) const;

    engine::Ref<MeleeDamager> _meleeDamager;
    std::vector<engine::Ref<engine::RigidBody>> _rigidbodies;
};

class Blunt : public MeleePickableWeapon {};

/// Marks the end of a blunt weapon that it strikes with.
class MainSide : public engine::Component {};

/// A part of a melee weapon that is heard when it strikes.
class Lever : public engine::Component {
private:
    void OnStart() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    engine::Ref<MeleePickableWeapon> _meleePickableWeapon;
};

}  // namespace tarvelo::sandbox
