/*
 * Hands the mode's component and task types to the engine's registry. Components go in through Add
 * and tasks through AddTasks, in lists grouped roughly by feature. The function keeps no state of
 * its own. A new type needs its header included above and a place in one of the lists.
 */
#include "modes/grimhold/components.h"

#include "engine/content/component_registry.h"
#include "modes/grimhold/allies/ally_presenter.h"
#include "modes/grimhold/allies/ally_tasks.h"
#include "modes/grimhold/allies/combat_drone_presenter.h"
#include "modes/grimhold/base/base_presenter.h"
#include "modes/grimhold/base/spawners.h"
#include "modes/grimhold/cameras/cameras_handler.h"
#include "modes/grimhold/coins/coin_presenter.h"
#include "modes/grimhold/coins/wallet_presenter.h"
#include "modes/grimhold/days/exit_zone_spot.h"
#include "modes/grimhold/days/game_state_handler_presenter.h"
#include "modes/grimhold/doors/door_part.h"
#include "modes/grimhold/doors/door_presenter.h"
#include "modes/grimhold/enemies/boss_presenter.h"
#include "modes/grimhold/enemies/boss_tasks.h"
#include "modes/grimhold/enemies/boss_weapons.h"
#include "modes/grimhold/enemies/enemy_presenter.h"
#include "modes/grimhold/enemies/enemy_spawner_presenter.h"
#include "modes/grimhold/enemies/enemy_tasks.h"
#include "modes/grimhold/environment/nature_environment_handler.h"
#include "modes/grimhold/hud/bar.h"
#include "modes/grimhold/hud/hud_presenter.h"
#include "modes/grimhold/hud/load_next_base_window.h"
#include "modes/grimhold/hud/tutorial_presenter.h"
#include "modes/grimhold/hud/weapon_buttons.h"
#include "modes/grimhold/hud/wui_presenter.h"
#include "modes/grimhold/player/character_blinker.h"
#include "modes/grimhold/player/player_presenter.h"
#include "modes/grimhold/ropes/rope_presenter.h"
#include "modes/grimhold/scene/composite_root.h"
#include "modes/grimhold/shop/shop.h"
#include "modes/grimhold/shop/shop_collision.h"
#include "modes/grimhold/shop/unlockable_weapon_shop.h"
#include "modes/grimhold/shop/upgrade_products.h"
#include "modes/grimhold/weapons/bullet_presenter.h"
#include "modes/grimhold/weapons/deleyed_fx_destroy.h"
#include "modes/grimhold/weapons/fire_weapon_presenter.h"

namespace tarvelo::grimhold {

void RegisterComponents(engine::ComponentRegistry& registry) {
    // Raid has no header of its own: it is declared beside GameStateHandlerPresenter.
    registry.Add<CompositeRoot, GameStateHandlerPresenter, Raid, ExitZoneSpot, NatureEnvironmentHandler>();
    registry.Add<BaseSpawnerPresenter, PlayerSpawnerPresenter, BasePresenter, BaseBuildingFloor>();
    registry.Add<EnemySpawnerPresenter, SpawnPoint, EnemyPresenter, ModelPositionHandler, CharacterBlinker>();
    // The spelling of DeleyedFXDestroy is that of the declared type, so it can only change
    // together with the declaration. The same holds for the other unusual names below.
    registry.Add<PlayerPresenter, FireWeaponPresenter, BulletPresenter, DeleyedFXDestroy>();
    // The classes that do the work are listed, while the roles they fill, such as IWallet and
    // ICoinsSpawner, are not.
    registry.Add<WalletPresenter, CoinsSpawnerPresenter, CoinPresenter, Bar, HUDPresenter, DayPresenter>();
    registry.Add<CamerasHandler, Notification, BaseUpgradeShop, UnlockableFloorView>();
    // DoorPart is listed, but DoorDamageHandler, which breaks the parts, is not; it runs its
    // routines through an ICoroutine handed to it.
    registry.Add<DoorPresenter, DoorPart, DoorFixHandler, OpenDoorView, RopePresenter, RopeHandler>();
    registry.Add<PlayerUpgradeShop, WeaponUpgradeShop, DoorUpgradeShop, UnlockableWeaponShop, UnlockableWeaponView,
                 PopupMenu>();
    registry.Add<PlayerUpgradeProduct, DoorUpgradeProduct, WeaponUpgradeProduct, ChoosedWeaponView>();
    registry.Add<DroneUpgradeProduct, AllyUpgradeProduct, AllyRecruitProduct>();
    registry.Add<TutorialPresenter>();
    registry.Add<WUIPresenter, WorldUiDetector, WeaponButtonView>();
    // Task types take AddTasks instead of Add. Those of the boss, the allies and the drone follow
    // in calls of their own, next to the components they belong with.
    registry.AddTasks<GetNearbyPlayer, GetMinDistancePlayer, GetNearbyDoor>();
    registry.AddTasks<SetEnemyMovement, SetEnemyAttack, SetDoorAttack>();
    registry.Add<BossPresenter, BossShootPoint, ProjectilePresenter, LaserPresenter>();
    registry.AddTasks<SetBossMovement, SetBossAttack>();
    registry.Add<CombatDronePresenter, AllyPresenter, AlliesSpawnerPresenter, DefencePoint>();
    registry.Add<AllyUpgradeShop, AllyRecruitShop>();
    registry.AddTasks<SetAllyMovement, SetAllyAttack, GetNearbyEnemy>();
    registry.AddTasks<SetCombatDroneMovement, SetDroneAttack, GetNearbyDronEnemy>();
}

}  // namespace tarvelo::grimhold
