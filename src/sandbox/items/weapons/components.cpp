#include "sandbox/items/weapons/components.h"

#include "engine/content/component_registry.h"
#include "sandbox/items/explosives/explosion_common.h"
#include "sandbox/items/guns/bullet.h"
#include "sandbox/items/guns/range.h"
#include "sandbox/items/guns/range_pickable_weapon.h"
#include "sandbox/items/guns/range_static_weapon.h"
#include "sandbox/items/interaction/weapon_interaction.h"
#include "sandbox/items/melee/press_damager.h"
#include "sandbox/items/melee/zombie_weapon.h"
#include "sandbox/items/props/unsorted_object.h"
#include "sandbox/items/weapons/rotators.h"
#include "sandbox/items/weapons/weapon_handler.h"

namespace tarvelo::sandbox {

using namespace engine;

void RegisterWeaponComponents(ComponentRegistry& registry) {
    registry.Add<WeaponHandler, ObjectRotator, VisualRotator, UnsortedObject>();
    registry.Add<DisableCollision, ResetPosition, SpawnPoolObject>();
    registry.Add<WeaponInteraction, WeaponInteractionButton, StaticWeaponInteraction, StaticWeaponInterButton>();
    registry.Add<Blunt1, Sharp2, PressDamager, ZombieHand, ZombiePickableWeapon>();
    registry.Add<Bullet, Range, RangePickableWeapon, RangeStaticWeapon>();
    registry.Add<VehicleExplosion>();
}

}  // namespace tarvelo::sandbox
