/*
 * Declares the records that make up a saved run of the base-defence mode, from single floors, door
 * pieces and weapons up to GrimholdZData, which nests them. They carry data and a member list but
 * no game rules, and their defaults describe a run that has not begun. Nested parts are shared
 * when a record is copied, whereas plain fields are duplicated, so a change made through a copy
 * may or may not reach the original.
 */
#pragma once

#include <string>
#include <vector>

#include "shell/progress/grimhold_types.h"
#include "shell/progress/minigame_data.h"

namespace tarvelo::shell {

struct FloorData {
    shell::FloorType FloorType = shell::FloorType::Default;
    bool Builded = false;

    void ListMembers(engine::RecordMembers& members);
};

struct BaseUpgradeShopData {
    std::string Guid;
    int RemainingPrice = 0;

    void ListMembers(engine::RecordMembers& members);
};

// Both lists start empty, so a fresh run has no entry to look up until the game adds some.
struct GrimholdZBaseData {
    int BuildedFloorsCount = 0;
    std::vector<engine::Nested<FloorData>> FloorDatas;
    std::vector<engine::Nested<BaseUpgradeShopData>> BaseUpgradeShopDatas;

    void ListMembers(engine::RecordMembers& members);
};

/// Where a broken piece of a door lies.
struct DoorPartData {
    float X = 0;
    float Y = 0;
    bool Damaged = false;

    void ListMembers(engine::RecordMembers& members);
};

// Health starts at 0 out of 0, so a new record needs both figures set before it can stand for a
// whole door.
struct DoorUpgradeData {
    std::string Guid;
    int Level = 0;
    float MaxHealth = 0;
    float CurrentHealth = 0;
    std::vector<engine::Nested<DoorPartData>> DoorPartDatas;

    void ListMembers(engine::RecordMembers& members);
};

struct DoorsData {
    std::vector<engine::Nested<DoorUpgradeData>> Doors;

    void ListMembers(engine::RecordMembers& members);
};

// Used for the player's weapons, the ally weapon and the drone's gun alike. Damage and Cooldown
// are stored as values and not derived from Level here, so raising Level alone changes neither.
struct WeaponData {
    shell::WeaponType WeaponType = shell::WeaponType::Default;
    int Level = 0;
    float Damage = 0;
    float Cooldown = 0;

    void ListMembers(engine::RecordMembers& members);
};

struct WeaponsData {
    std::vector<engine::Nested<WeaponData>> Weapons;
    // Types only; the level and figures of a weapon are in Weapons.
    std::vector<WeaponType> BoughtWeapons;
    // Left is 0 and Right is 1, so entry 0 is the left weapon and entry 1 the right. The list
    // starts empty, so its size has to be checked before indexing.
    std::vector<WeaponType> ChosenWeapons;  // by `SlotType`

    void ListMembers(engine::RecordMembers& members);
};

struct AllyWeaponData {
    engine::Nested<WeaponData> Weapon;

    void ListMembers(engine::RecordMembers& members);
};

struct CombatDroneData {
    engine::Nested<WeaponData> DronGunData;
    int Level = 0;

    void ListMembers(engine::RecordMembers& members);
};

struct AllyRecruitData {
    int Count = 0;

    void ListMembers(engine::RecordMembers& members);
};

// Starts with a real weapon, the Revolver in the left slot, where WeaponData starts with Default.
struct LastChosenWeaponData {
    shell::WeaponType WeaponType = shell::WeaponType::Revolver;
    shell::SlotType SlotType = shell::SlotType::Left;

    void ListMembers(engine::RecordMembers& members);
};

/// The mode's own coins.
struct WalletData {
    int Value = 0;

    void ListMembers(engine::RecordMembers& members);
};

struct ProgressData {
    int BaseNumber = 0;
    int WaveNumber = 0;

    void ListMembers(engine::RecordMembers& members);
};

/// One day of a base's calendar.
struct StateData {
    // Starts at Prepare, whose value is 1, and not at None, which is 0.
    GameState State = GameState::Prepare;
    shell::RaidType RaidType = shell::RaidType::Default;
    shell::DayType DayType = shell::DayType::Default;
    int Reward = 0;
    int Day = 0;

    void ListMembers(engine::RecordMembers& members);
};

// StateData describes a single day, and that record has a Day of its own besides CurrentDay here.
// Nothing in these structs keeps the two equal.
struct GameStateData {
    int AllDays = 0;
    int CurrentDay = 0;
    engine::Nested<shell::StateData> StateData;

    void ListMembers(engine::RecordMembers& members);
};

/// The weapon that is on offer.
struct UnlockableWeaponsData {
    // A fresh run has the Bereta on offer, with AllWeaponsBought false.
    WeaponType Type = WeaponType::Bereta;
    bool AllWeaponsBought = false;

    void ListMembers(engine::RecordMembers& members);
};

struct TutorProgressData {
    bool StartHint = false;
    bool FirstStep = false;
    bool SecondStep = false;
    bool ThirdStep = false;
    bool FourthStep = false;
    bool TutorDone = false;

    void ListMembers(engine::RecordMembers& members);
};

// Keeps the resulting speed and health next to the levels, so both have to be updated when a level
// changes.
struct PlayerUpdragesData {
    float Speed = 0;
    int SpeedLevel = 0;
    float MaxHealth = 0;
    int HealthLevel = 0;

    void ListMembers(engine::RecordMembers& members);
};

struct AllyUpgradeShopData {
    int Level = 0;

    void ListMembers(engine::RecordMembers& members);
};

struct AllyRecruitShopData {
    int Level = 0;

    void ListMembers(engine::RecordMembers& members);
};

struct PlayersShopValuesData {
    int HealthLevel = 0;
    int SpeedLevel = 0;

    void ListMembers(engine::RecordMembers& members);
};

/// One run of the base-defence mode.
struct GrimholdZData : MinigameData {
    // Nested, as are the members after it, so copying a run shares these records. Only the
    // inherited LevelsCompleted is the copy's own.
    engine::Nested<GrimholdZBaseData> BaseData;
    engine::Nested<shell::DoorsData> DoorsData;
    engine::Nested<shell::WeaponsData> WeaponsData;
    engine::Nested<AllyWeaponData> AllyUpgradeData;
    engine::Nested<shell::CombatDroneData> CombatDroneData;
    engine::Nested<shell::AllyRecruitData> AllyRecruitData;
    engine::Nested<shell::LastChosenWeaponData> LastChosenWeaponData;
    engine::Nested<shell::WalletData> WalletData;
    engine::Nested<shell::ProgressData> ProgressData;
    engine::Nested<shell::GameStateData> GameStateData;
    engine::Nested<shell::UnlockableWeaponsData> UnlockableWeaponsData;
    engine::Nested<shell::TutorProgressData> TutorProgressData;
    engine::Nested<shell::PlayerUpdragesData> PlayerUpdragesData;
    engine::Nested<shell::AllyUpgradeShopData> AllyUpgradeShopData;
    engine::Nested<shell::AllyRecruitShopData> AllyRecruitShopData;
    engine::Nested<shell::PlayersShopValuesData> PlayersShopValuesData;

    // Hides MinigameData's version without overriding it. Called through a MinigameData reference,
    // the base version would run and list LevelsCompleted alone.
    void ListMembers(engine::RecordMembers& members);
};

}  // namespace tarvelo::shell
