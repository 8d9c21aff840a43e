/*
 * Adds this mode's component types to the engine's registry, in one call grouped by area: scene
 * and levels, player, enemies, boss and interface. The function keeps no state.
 */
#include "modes/tolvern/components.h"

#include "engine/content/component_registry.h"
#include "modes/tolvern/boss/boss_attacker.h"
#include "modes/tolvern/boss/boss_enemy_presenter.h"
#include "modes/tolvern/enemies/enemy_attacker.h"
#include "modes/tolvern/enemies/enemy_presenter.h"
#include "modes/tolvern/enemies/mutant_enemy_presenter.h"
#include "modes/tolvern/hud/ammo_view.h"
#include "modes/tolvern/hud/tolvern_hud.h"
#include "modes/tolvern/levels/level_presenter.h"
#include "modes/tolvern/levels/levels_handler.h"
#include "modes/tolvern/player/player_presenter.h"
#include "modes/tolvern/scene/camera_shaker.h"
#include "modes/tolvern/scene/composite_root_tolvern.h"
#include "modes/tolvern/throwables/consume_items_menu.h"
#include "modes/tolvern/throwables/regular_grenade.h"
#include "modes/tolvern/weapons/bullet_presenter.h"

namespace tarvelo::tolvern {

void RegisterComponents(engine::ComponentRegistry& registry) {
    registry.Add<CompositeRootTolvern, CameraShaker, LevelsHandler, LevelPresenter>();
    registry.Add<PlayerPresenter, BulletPresenter>();
    registry.Add<EnemyPresenter, RegularAttack, AirLaserAttack, MutantEnemyPresenter, MutantAttack, MutantBullet>();
    // The boss's animator, movement and heads aren't listed, as they are plain members of
    // BossEnemyPresenter, which holds them by value, and don't derive from Component. BossAttacker
    // does, and the presenter refers to it by Ref.
    registry.Add<BossEnemyPresenter, BossAttacker>();
    registry.Add<TolvernHUD, AmmoPresenter, CustomButton, RegularGrenade>();
}

}  // namespace tarvelo::tolvern
