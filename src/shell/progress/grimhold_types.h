/*
 * Names the choices that a run's records store, such as weapon kinds, slots and game phases.
 */
#pragma once

// The base-defence mode's enumerations. Their values are saved.
namespace tarvelo::shell {

// Values count up from 0, which makes Shotgun 5. A weapon inserted before it would turn a saved 5
// into another weapon, so additions go at the end.
enum class WeaponType {
    Default,
    Revolver,
    Bereta,
    Machinegun,
    CombatDrone,
    Shotgun,
    Bazuka,
    Flamethrower,
    Rifle,
    AllyRifle,
    CameramenWeapon,
};

enum class SlotType { Left, Right };
enum class FloorType { Default, FirstFloor, SecondFloor, ThirdFloor, FourhFloor };
enum class GameState { None, Prepare, Fight, NearLooting, Raid };
enum class RaidType { Default, Scaviening, Raid };
enum class DayType { Default, Boss, Scav, NewWeapon, Finish };
enum class PlayerType { Default, CameraMen, SecurityGuard };

}  // namespace tarvelo::shell
