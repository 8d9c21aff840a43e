#pragma once

#include <string_view>

namespace tarvelo::sandbox {

/// The layers that the sandbox's rules know. Content calls them by the same names.
namespace layers {

inline constexpr int Untouchable = 2;  // a finger goes through it
inline constexpr int Background = 3;
inline constexpr int Human = 6;  // the titan too
inline constexpr int Debris = 7;
inline constexpr int Bullet = 8;
inline constexpr int Ground = 9;
inline constexpr int Prop = 10;
inline constexpr int Vehicle = 11;
inline constexpr int Sensor = 13;
inline constexpr int LooseWeapon = 14;
inline constexpr int Toilet = 15;
inline constexpr int Zombie = 16;
inline constexpr int Weapon = 17;  // held or dragged
inline constexpr int InteractionTrigger = 18;
inline constexpr int Hard = 23;  // bullets strike sparks from it

}  // namespace layers

namespace tags {

inline constexpr std::string_view Character = "Character";
inline constexpr std::string_view Dead = "Dead";  // a body part that has been torn off

}  // namespace tags

}  // namespace tarvelo::sandbox
