/*
 * Gives the serializer the members of the base-defence records, from the small parts up to
 * GrimholdZData, the root of one run. GameData holds three such runs, so a change to a list here
 * affects all of them. The strings repeat the field names exactly, odd spellings such as Builded
 * and PlayerUpdragesData included, and are part of the saved format.
 */
#include "shell/progress/grimhold_data.h"

#include "engine/storage/records.h"

namespace tarvelo::shell {

using namespace engine;

void FloorData::ListMembers(RecordMembers& members) {
    members.Add("FloorType", FloorType);
    members.Add("Builded", Builded);
}

void BaseUpgradeShopData::ListMembers(RecordMembers& members) {
    members.Add("Guid", Guid);
    members.Add("RemainingPrice", RemainingPrice);
}

// The floor count is saved beside FloorDatas and not worked out from it, so code that changes one
// has to think of the other.
void GrimholdZBaseData::ListMembers(RecordMembers& members) {
    members.Add("BuildedFloorsCount", BuildedFloorsCount);
    members.Add("FloorDatas", FloorDatas);
    members.Add("BaseUpgradeShopDatas", BaseUpgradeShopDatas);
}

void DoorPartData::ListMembers(RecordMembers& members) {
    members.Add("X", X);
    members.Add("Y", Y);
    members.Add("Damaged", Damaged);
}

// Both health figures are saved, so a damaged door comes back with its damage and not at full
// health.
void DoorUpgradeData::ListMembers(RecordMembers& members) {
    members.Add("Guid", Guid);
    members.Add("Level", Level);
    members.Add("MaxHealth", MaxHealth);
    members.Add("CurrentHealth", CurrentHealth);
    members.Add("DoorPartDatas", DoorPartDatas);
}

void DoorsData::ListMembers(RecordMembers& members) { members.Add("Doors", Doors); }

void WeaponData::ListMembers(RecordMembers& members) {
    members.Add("WeaponType", WeaponType);
    members.Add("Level", Level);
    members.Add("Damage", Damage);
    members.Add("Cooldown", Cooldown);
}

// The list order matters for ChosenWeapons, where the position stands for the slot.
void WeaponsData::ListMembers(RecordMembers& members) {
    members.Add("Weapons", Weapons);
    members.Add("BoughtWeapons", BoughtWeapons);
    members.Add("ChosenWeapons", ChosenWeapons);
}

// Wraps a single WeaponData, so the ally weapon's level and figures are found one step deeper,
// under Weapon.
void AllyWeaponData::ListMembers(RecordMembers& members) { members.Add("Weapon", Weapon); }

// Two levels are saved here: the drone's own, and the one inside DronGunData for its gun.
void CombatDroneData::ListMembers(RecordMembers& members) {
    members.Add("DronGunData", DronGunData);
    members.Add("Level", Level);
}

void AllyRecruitData::ListMembers(RecordMembers& members) { members.Add("Count", Count); }

void LastChosenWeaponData::ListMembers(RecordMembers& members) {
    members.Add("WeaponType", WeaponType);
    members.Add("SlotType", SlotType);
}

void WalletData::ListMembers(RecordMembers& members) { members.Add("Value", Value); }

void ProgressData::ListMembers(RecordMembers& members) {
    members.Add("BaseNumber", BaseNumber);
    members.Add("WaveNumber", WaveNumber);
}

void StateData::ListMembers(RecordMembers& members) {
    members.Add("State", State);
    members.Add("RaidType", RaidType);
    members.Add("DayType", DayType);
    members.Add("Reward", Reward);
    members.Add("Day", Day);
}

// Holds one StateData, not one for each day, so the other days of the calendar cannot be read back
// from here.
void GameStateData::ListMembers(RecordMembers& members) {
    members.Add("AllDays", AllDays);
    members.Add("CurrentDay", CurrentDay);
    members.Add("StateData", StateData);
}

void UnlockableWeaponsData::ListMembers(RecordMembers& members) {
    members.Add("Type", Type);
    members.Add("AllWeaponsBought", AllWeaponsBought);
}

// Six separate flags. Nothing here ties them together, so TutorDone can be true while a step is
// still false.
void TutorProgressData::ListMembers(RecordMembers& members) {
    members.Add("StartHint", StartHint);
    members.Add("FirstStep", FirstStep);
    members.Add("SecondStep", SecondStep);
    members.Add("ThirdStep", ThirdStep);
    members.Add("FourthStep", FourthStep);
    members.Add("TutorDone", TutorDone);
}

void PlayerUpdragesData::ListMembers(RecordMembers& members) {
    members.Add("Speed", Speed);
    members.Add("SpeedLevel", SpeedLevel);
    members.Add("MaxHealth", MaxHealth);
    members.Add("HealthLevel", HealthLevel);
}

void AllyUpgradeShopData::ListMembers(RecordMembers& members) { members.Add("Level", Level); }

void AllyRecruitShopData::ListMembers(RecordMembers& members) { members.Add("Level", Level); }

// These levels are separate from the ones of the same names in PlayerUpdragesData; setting one
// pair leaves the other as it was.
void PlayersShopValuesData::ListMembers(RecordMembers& members) {
    members.Add("HealthLevel", HealthLevel);
    members.Add("SpeedLevel", SpeedLevel);
}

void GrimholdZData::ListMembers(RecordMembers& members) {
    // ListMembers is not virtual and this one hides the base's, so without the explicit call the
    // inherited LevelsCompleted would be left out.
    MinigameData::ListMembers(members);
    members.Add("BaseData", BaseData);
    members.Add("DoorsData", DoorsData);
    members.Add("WeaponsData", WeaponsData);
    // The type here is AllyWeaponData, despite the member's name. AllyUpgradeShopData further down
    // is a different record that holds just a level.
    members.Add("AllyUpgradeData", AllyUpgradeData);
    members.Add("CombatDroneData", CombatDroneData);
    members.Add("AllyRecruitData", AllyRecruitData);
    members.Add("LastChosenWeaponData", LastChosenWeaponData);
    members.Add("WalletData", WalletData);
    members.Add("ProgressData", ProgressData);
    members.Add("GameStateData", GameStateData);
    members.Add("UnlockableWeaponsData", UnlockableWeaponsData);
    members.Add("TutorProgressData", TutorProgressData);
    members.Add("PlayerUpdragesData", PlayerUpdragesData);
    members.Add("AllyUpgradeShopData", AllyUpgradeShopData);
    members.Add("AllyRecruitShopData", AllyRecruitShopData);
    members.Add("PlayersShopValuesData", PlayersShopValuesData);
}

}  // namespace tarvelo::shell
