/*
 * Makes the item components known to the registry that the caller passes in. There is one `Add`
 * call per family, from carrying and turning through actions, interaction, melee weapons and their
 * damagers to guns and explosives.
 */
#include "sandbox/items/weapons/components.h"

#include "engine/content/component_registry.h"
#include "sandbox/items/explosives/explosion_common.h"
#include "sandbox/items/explosives/explosives.h"
#include "sandbox/items/explosives/molotov.h"
#include "sandbox/items/guns/auto_turret.h"
#include "sandbox/items/guns/bullet.h"
#include "sandbox/items/guns/gun_filler.h"
#include "sandbox/items/guns/range.h"
#include "sandbox/items/guns/range_pickable_weapon.h"
#include "sandbox/items/guns/range_static_weapon.h"
#include "sandbox/items/interaction/weapon_interaction.h"
#include "sandbox/items/melee/blade.h"
#include "sandbox/items/melee/laser_sword.h"
#include "sandbox/items/melee/press_damager.h"
#include "sandbox/items/melee/sharp.h"
#include "sandbox/items/melee/stakes_damager.h"
#include "sandbox/items/melee/syringe_filler.h"
#include "sandbox/items/melee/zombie_weapon.h"
#include "sandbox/items/props/unsorted_object.h"
#include "sandbox/items/weapons/rotators.h"
#include "sandbox/items/weapons/weapon_handler.h"

namespace tarvelo::sandbox {

using namespace engine;

// The types are template arguments, so a new component has to be named in one of these lists, and
// one of the headers above has to declare it. `BaseWeapon` cannot be listed, because its `OnInit`
// is pure virtual.
void RegisterWeaponComponents(ComponentRegistry& registry) {
    registry.Add<WeaponHandler, ObjectRotator, VisualRotator, UnsortedObject>();
    // These offer the actions `Disable`, `Enable`, `ResetPos` and `Spawn`, which content binds to
    // events.
    registry.Add<DisableCollision, ResetPosition, SpawnPoolObject>();
    registry.Add<WeaponInteraction, WeaponInteractionButton, StaticWeaponInteraction, StaticWeaponInterButton>();
    // `Blunt1` and `Sharp2` add no code to `PickableWeapon`, but each is a type of its own and so
    // needs its own entry.
    registry.Add<Blunt, Blunt1, Sharp, Sharp2, LaserSword, ZombiePickableWeapon>();
    registry.Add<Blade, Lever, MainSide, ZombieHand, PhysicMatetialsFillerMelee>();
    registry.Add<BladeDamager, BluntDamager, SaberDamager, StakesDamager, PressDamager>();
    registry.Add<Bullet, Range, RangePickableWeapon, RangeStaticWeapon, AutoTurret, PhysicMatetialsFiller>();
    registry.Add<C4, Grenade, Dynamite, Mine, Molotov, DangerBarrel, ExplosionUIActivator, VehicleExplosion>();
}

}  // namespace tarvelo::sandbox
