/*
 * Adds the puzzle component types to the registry that the caller passes in, in calls grouped
 * roughly by role: the level, its ammo and conditions, enemies, input, weapons, projectiles and
 * windows.
 */
#include "sandbox/scene/puzzles/components.h"

#include "engine/content/component_registry.h"
#include "sandbox/scene/puzzles/character_auto_take_gun.h"
#include "sandbox/scene/puzzles/character_finger_control.h"
#include "sandbox/scene/puzzles/colliders_group.h"
#include "sandbox/scene/puzzles/finger_follow_input.h"
#include "sandbox/scene/puzzles/laser_sight.h"
#include "sandbox/scene/puzzles/level_ammo.h"
#include "sandbox/scene/puzzles/level_ammo_ui.h"
#include "sandbox/scene/puzzles/level_reward_conditions.h"
#include "sandbox/scene/puzzles/puzzle_bullet.h"
#include "sandbox/scene/puzzles/puzzle_damaging_physics_body.h"
#include "sandbox/scene/puzzles/puzzle_level.h"
#include "sandbox/scene/puzzles/puzzle_level_enemies.h"
#include "sandbox/scene/puzzles/puzzle_level_lose_ui.h"
#include "sandbox/scene/puzzles/puzzle_level_win_ui.h"
#include "sandbox/scene/puzzles/puzzle_range_pickable_weapon.h"

namespace tarvelo::sandbox {

using namespace engine;

// The types are passed as template arguments, so a new component needs both its header among the
// includes and its name in one of these calls.
void RegisterPuzzleComponents(ComponentRegistry& registry) {
    registry.Add<PuzzleLevel, PuzzleLevelTarveloReward, PuzzleView>();
    registry.Add<LevelAmmo, LevelAmmoController, LevelEndConditions, LevelRewardConditions>();
    registry.Add<PuzzleLevelEnemies, PuzzleLevelEnemy, DisableCollision2dForCollidersGroup>();
    // `TouchSlideInput` adds no members to `SlideInput`, but it is a distinct type and so has its
    // own entry. It comes from the header of `FingerFollowInput`.
    registry.Add<CharacterAutoTakeGun, CharacterFingerControl, FingerFollowInput, TouchSlideInput>();
    registry.Add<PuzzleRangePickableWeapon, PuzzleShotgun, LaserSight>();
    registry.Add<PuzzleBullet, PuzzleRicochetBullet, PuzzleDamagingPhysicsBody>();
    // `UIWindow` is listed in its own right, beside `LevelAmmoUI`, which derives from it.
    registry.Add<UIWindow, LevelAmmoUI, PuzzleLevelLoseUI, PuzzleLevelWinUI>();
}

}  // namespace tarvelo::sandbox
