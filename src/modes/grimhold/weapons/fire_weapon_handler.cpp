/*
 * Keeps the player's firearms in step in three places: the live objects, the progress data and the
 * attacker that fires the one in hand. Construct either sets up a first start or rebuilds the
 * slots from the saved kinds. Later changes come through the two ChangeWeapon methods and
 * OnUnlock, and RefreshChosen copies the live slots back into the data. The combat drone is bought
 * like a firearm but takes no slot.
 */
#include "modes/grimhold/weapons/fire_weapon_handler.h"

#include <algorithm>

#include "modes/grimhold/allies/combat_drone_presenter.h"
#include "modes/grimhold/scene/factory.h"
#include "modes/grimhold/weapons/player_attacker.h"

namespace tarvelo::grimhold {

using namespace engine;
using shell::SlotType;
using shell::WeaponType;

void FireWeaponHandler::Construct(shell::GrimholdZData& data, GameObject& parent, Ref<GameObject> droneTargetPoint,
                                  Ref<GameObject> container, std::vector<Ref<FireWeaponPresenter>> fireWeapons,
                                  const std::vector<Ref<Collider>>& selfCollisions,
                                  shell::ISetupOwnCollidersIgnore& ownCollidersIgnor,
                                  IWeaponButtonsHandler* weaponButtonsHandler, IPlayerAttacker& playerAttacker,
                                  IFactory& factory, IPlayerMovement& playerMovement, IStatsValue& playerStats) {
    _parent = parent;
    _droneTargetPoint = std::move(droneTargetPoint);
    _droneData = &*data.CombatDroneData;
    _factory = &factory;
    _playerMovement = &playerMovement;
    _playerStats = &playerStats;
    _fireWeapons = std::move(fireWeapons);
    _weaponsData = &*data.WeaponsData;
    _lastChosenWeaponData = &*data.LastChosenWeaponData;
    _weaponButtonsHandler = weaponButtonsHandler;
    _playerAttacker = &playerAttacker;
    // Only the weapon in hand shows; the others come out when they are chosen.
    for (const Ref<FireWeaponPresenter>& weapon : _fireWeapons) weapon->Disable();

    // No saved records means a first start: the first firearm in the list is given to the player,
    // so that list must not be empty.
    if (_weaponsData->Weapons.empty()) {
        IFireWeapon* first = _fireWeapons.front().Get();
        _chosenWeapons = {first, nullptr};
        _weaponsData->ChosenWeapons = {first->WeaponType(), WeaponType::Default};
        _playerAttacker->SetNewWeapon(first);
        _weaponsData->BoughtWeapons = {first->WeaponType()};
        _boughtWeapons = {first};
        _lastChosenWeaponData->WeaponType = first->WeaponType();
        for (const Ref<FireWeaponPresenter>& weapon : _fireWeapons) {
            shell::WeaponData& record = *_weaponsData->Weapons.emplace_back();
            record.WeaponType = weapon->WeaponType();
            weapon->Construct(record, container, selfCollisions, ownCollidersIgnor);
        }
        first->Enable();
    } else {
        // Records belong to firearms by position, not by kind, so the list has to keep the order
        // in which the first start wrote them.
        for (std::size_t i = 0; i < _fireWeapons.size() && i < _weaponsData->Weapons.size(); ++i) {
            _fireWeapons[i]->Construct(*_weaponsData->Weapons[i], container, selfCollisions, ownCollidersIgnor);
        }
        // Makes every slot index below valid; a missing entry becomes Default, which leaves the
        // slot empty unless a firearm has that kind.
        _weaponsData->ChosenWeapons.resize(MaxCount, WeaponType::Default);
        for (int slot = 0; slot < MaxCount; ++slot)
            _chosenWeapons[slot] = FindWeapon(_weaponsData->ChosenWeapons[slot]);
        for (const WeaponType bought : _weaponsData->BoughtWeapons) {
            // A bought kind without a firearm in the list is skipped; it still stays in the saved
            // list, where the drone is looked up below.
            if (IFireWeapon* weapon = FindWeapon(bought)) _boughtWeapons.push_back(weapon);
        }
        IFireWeapon* last = FindWeapon(_lastChosenWeaponData->WeaponType);
        // Put in hand directly, because ChangeWeaponBySlotType returns at once while the right
        // slot is empty.
        _playerAttacker->SetNewWeapon(last);
        if (last != nullptr) last->Enable();
        ChangeWeaponBySlotType(_lastChosenWeaponData->SlotType);
    }
    // The data holds only the fact that the drone was bought, so the drone itself is made anew on
    // each Construct.
    if (std::ranges::find(_weaponsData->BoughtWeapons, WeaponType::CombatDrone) != _weaponsData->BoughtWeapons.end()) {
        CreateDrone();
    }
    if (_weaponButtonsHandler != nullptr) _weaponButtonsHandler->TryShow();
}

void FireWeaponHandler::CreateDrone() {
    _drone = _factory->Create(AllyType::CombatDrone).As<CombatDronePresenter>();
    _drone->Object().SetPosition(_parent->Position());
    _drone->Construct(*_droneData, *_parent, _droneTargetPoint, *_playerMovement, *_playerStats);
}

IFireWeapon* FireWeaponHandler::FindWeapon(WeaponType type) const {
    for (const Ref<FireWeaponPresenter>& weapon : _fireWeapons) {
        if (weapon->WeaponType() == type) return weapon.Get();
    }
    return nullptr;
}

// An empty slot is stored as Default. The saved list must already have an entry for each slot,
// which Construct arranges.
void FireWeaponHandler::RefreshChosen() {
    for (int slot = 0; slot < MaxCount; ++slot) {
        _weaponsData->ChosenWeapons[slot] =
            _chosenWeapons[slot] != nullptr ? _chosenWeapons[slot]->WeaponType() : WeaponType::Default;
    }
}

void FireWeaponHandler::ChangeWeaponBySlotType(SlotType slot) {
    // With the second slot empty there is nothing to switch to, and the firearm in hand stays.
    if (_chosenWeapons[1] == nullptr) return;
    const int index = static_cast<int>(slot);
    IFireWeapon* active = _chosenWeapons[index];
    // Two slots, so 1 - index is the other one: 0 gives 1 and 1 gives 0.
    IFireWeapon* other = _chosenWeapons[1 - index];
    active->Enable();
    _playerAttacker->SetNewWeapon(active);
    _lastChosenWeaponData->WeaponType = active->WeaponType();
    _lastChosenWeaponData->SlotType = slot;
    // With the same firearm in both slots, putting the other away would switch off the one just
    // enabled.
    if (other != nullptr && other != active) {
        other->OnDeactive();
        other->Disable();
    }
    RefreshChosen();
}

void FireWeaponHandler::ChangeWeaponByWeaponType(WeaponType type, SlotType slot) {
    const int index = static_cast<int>(slot);
    if (_chosenWeapons[index] != nullptr) _chosenWeapons[index]->Disable();
    IFireWeapon* weapon = FindWeapon(type);
    _chosenWeapons[index] = weapon;
    if (weapon != nullptr) {
        // Enabled and handed over here as well, because the call at the end does nothing while the
        // second slot is empty. When it does run, it also puts the other slot's firearm away and
        // records the last choice.
        weapon->Enable();
        _playerAttacker->SetNewWeapon(weapon);
    }
    RefreshChosen();
    ChangeWeaponBySlotType(slot);
}

Sprite FireWeaponHandler::GetSpriteByType(SlotType slot) const {
    const IFireWeapon* weapon = _chosenWeapons[static_cast<int>(slot)];
    return weapon != nullptr ? weapon->GetFirearmConfig().Sprite : Sprite{};
}

WeaponType FireWeaponHandler::GetType(SlotType slot) const {
    const IFireWeapon* weapon = _chosenWeapons[static_cast<int>(slot)];
    return weapon != nullptr ? weapon->WeaponType() : WeaponType::Default;
}

void FireWeaponHandler::OnUnlock(WeaponType type) {
    if (type == WeaponType::CombatDrone) {
        CreateDrone();
        // This entry is what makes Construct bring the drone back next time.
        _weaponsData->BoughtWeapons.push_back(type);
        return;
    }
    IFireWeapon* weapon = FindWeapon(type);
    if (weapon == nullptr) return;
    // The second firearm fills the empty right slot, and each later one replaces what is there.
    // Owning A, buying B gives A and B; buying C then gives A and C, with B still listed as
    // bought.
    if (_chosenWeapons[1] == nullptr) {
        _chosenWeapons[1] = weapon;
        RefreshChosen();
        ChangeWeaponBySlotType(SlotType::Right);
    } else {
        ChangeWeaponByWeaponType(type, SlotType::Right);
    }
    _boughtWeapons.push_back(weapon);
    _weaponsData->BoughtWeapons.push_back(type);
    // Comes last, so the buttons are asked to show only once the slots and the bought lists hold
    // the new firearm.
    if (_weaponButtonsHandler != nullptr) _weaponButtonsHandler->TryShow();
}

}  // namespace tarvelo::grimhold
