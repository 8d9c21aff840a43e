#pragma once

#include "sandbox/characters/health/damagable.h"
#include "sandbox/items/weapons/pickable_weapon.h"

namespace tarvelo::sandbox {

class Stamp;

/// A claw: a trigger that hits once each time that it is activated, and never a zombie.
class ZombieHand : public engine::Component {
public:
    engine::Event<IDamagable&, ZombieHand&> OnMakeHit;

    void Describe(engine::Fields& fields) override;
    void Activate() { SetActive(true); }
    void Deactivate() { SetActive(false); }

private:
    void OnTriggerEnter(engine::Collider& other) override;

    void SetActive(bool isActive);

    engine::Ref<engine::Collider> _collider;
    bool _active = false;
};

/// A zombie's bare hands, as a weapon that it holds while it attacks. It takes both arms (`oneHand: false`),
/// and has no `backHandBody`.
class ZombiePickableWeapon : public PickableWeapon {
public:
    void Describe(engine::Fields& fields) override;

    void StartAttack() override;
    void StopAttack() override;
    void OnPickUp(sandbox::WeaponHandler& handler) override;
    void OnThrowOut() override;

private:
    void InitCurrent() override;

    void Claw(IDamagable& target, ZombieHand& hand) const;

    engine::Ref<ZombieHand> _frontHand;
    engine::Ref<ZombieHand> _backHand;
    engine::Ref<Stamp> _stamp;
    engine::Config<DestructableData> _destructableData;
};

}  // namespace tarvelo::sandbox
