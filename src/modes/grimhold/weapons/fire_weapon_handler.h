/*
 * Declares how the rest of the mode asks for and switches firearms, and the state behind it.
 * Callers name a slot or a weapon type through IWeaponHandler and get back types and sprites, not
 * the firearm objects. The implementing class holds the chosen weapons by slot, beside the bought
 * ones, the full set of presenters and pointers into the saved record. Its collaborators come
 * through Construct, so it is of no use until that has run.
 */
#pragma once

#include <array>
#include <vector>

#include "engine/render/sprite.h"
#include "modes/grimhold/weapons/fire_weapon_presenter.h"

namespace tarvelo::grimhold {

// Names are enough here, as the declarations below use these types just through pointers,
// references and Ref; code that calls into them needs their own headers.
class CombatDronePresenter;
class IFactory;
class IPlayerAttacker;
class IPlayerMovement;
class IStatsValue;

/// The HUD's buttons that switch between the two chosen firearms.
class IWeaponButtonsHandler {
public:
    virtual ~IWeaponButtonsHandler() = default;
    virtual void TryShow() = 0;
};

class IWeaponHandler {
public:
    virtual ~IWeaponHandler() = default;
    virtual bool HasOneWeapon() const = 0;
    virtual void ChangeWeaponBySlotType(shell::SlotType slot) = 0;
    virtual void ChangeWeaponByWeaponType(shell::WeaponType type, shell::SlotType slot) = 0;
    virtual engine::Sprite GetSpriteByType(shell::SlotType slot) const = 0;
    virtual shell::WeaponType GetType(shell::SlotType slot) const = 0;
    virtual void OnUnlock(shell::WeaponType type) = 0;
};

/// The two chosen firearms, which one is in hand, and what has been bought, all kept in the record.
class FireWeaponHandler : public IWeaponHandler {
public:
    // The array of chosen weapons below spells its size as a literal 2, so the two numbers have to
    // change together.
    static constexpr int MaxCount = 2;

    void Construct(shell::GrimholdZData& data, engine::GameObject& parent,
                   engine::Ref<engine::GameObject> droneTargetPoint, engine::Ref<engine::GameObject> container,
                   std::vector<engine::Ref<FireWeaponPresenter>> fireWeapons,
                   const std::vector<engine::Ref<engine::Collider>>& selfCollisions,
                   shell::ISetupOwnCollidersIgnore& ownCollidersIgnor, IWeaponButtonsHandler* weaponButtonsHandler,
                   IPlayerAttacker& playerAttacker, IFactory& factory, IPlayerMovement& playerMovement,
                   IStatsValue& playerStats);

    // Looks at the second slot alone: an empty index 1 means one weapon, and the answer is also
    // true while both slots are still empty.
    bool HasOneWeapon() const override { return _chosenWeapons[1] == nullptr; }
    int MaxChosenWeaponCount() const { return MaxCount; }
    void ChangeWeaponBySlotType(shell::SlotType slot) override;
    void ChangeWeaponByWeaponType(shell::WeaponType type, shell::SlotType slot) override;
    engine::Sprite GetSpriteByType(shell::SlotType slot) const override;
    shell::WeaponType GetType(shell::SlotType slot) const override;
    void OnUnlock(shell::WeaponType type) override;

    engine::Ref<CombatDronePresenter> Drone() const { return _drone; }

private:
    IFireWeapon* FindWeapon(shell::WeaponType type) const;
    void CreateDrone();
    void RefreshChosen();

    // The braces set both slots to null, which HasOneWeapon relies on before anything is chosen.
    std::array<IFireWeapon*, 2> _chosenWeapons{};
    std::vector<IFireWeapon*> _boughtWeapons;
    std::vector<engine::Ref<FireWeaponPresenter>> _fireWeapons;
    shell::LastChosenWeaponData* _lastChosenWeaponData = nullptr;
    shell::WeaponsData* _weaponsData = nullptr;
    // Construct takes this as a pointer where the neighbouring collaborators are references, so
    // null is a value it can be given.
    IWeaponButtonsHandler* _weaponButtonsHandler = nullptr;
    IPlayerAttacker* _playerAttacker = nullptr;
    engine::Ref<engine::GameObject> _parent;
    engine::Ref<engine::GameObject> _droneTargetPoint;
    shell::CombatDroneData* _droneData = nullptr;
    IPlayerMovement* _playerMovement = nullptr;
    IStatsValue* _playerStats = nullptr;
    IFactory* _factory = nullptr;
    engine::Ref<CombatDronePresenter> _drone;
};

}  // namespace tarvelo::grimhold
