/*
 * Adds the Velkin mode's component types to the registry it is handed, with no branches and no
 * state of its own. The calls are grouped by area: scene and levels, triggers, runner, weapons,
 * enemies, spawning, obstacles and HUD.
 */
#include "modes/velkin/components.h"

#include "engine/content/component_registry.h"
#include "modes/velkin/enemies/characters_spawner.h"
#include "modes/velkin/enemies/enemy_character_presenter.h"
#include "modes/velkin/hud/bullet_clip_view.h"
#include "modes/velkin/hud/hud_presenter.h"
#include "modes/velkin/levels/level.h"
#include "modes/velkin/levels/triggers.h"
#include "modes/velkin/obstacles/obstacles.h"
#include "modes/velkin/player/foot_steps_particle_handler.h"
#include "modes/velkin/player/parasite.h"
#include "modes/velkin/player/player_character_presenter.h"
#include "modes/velkin/scene/cameras_handler.h"
#include "modes/velkin/scene/velkin_mode_composite_root.h"
#include "modes/velkin/weapons/enemy_weapons.h"
#include "modes/velkin/weapons/player_weapon.h"
#include "modes/velkin/weapons/projectile.h"

namespace tarvelo::velkin {

void RegisterComponents(engine::ComponentRegistry& registry) {
    registry.Add<VelkinModeCompositeRoot, CamerasHandler, LevelsPresenter, LevelSpawner, Level>();
    // ShootTrigger and ParasiteTrigger are registered as themselves; their shared base
    // InteractionTrigger is in none of these lists.
    registry.Add<ParcourTrigger, FinishTrigger, ShootTrigger, ParasiteTrigger>();
    registry.Add<PlayerCharacterPresenter, FootStepsParticleHandler, DustParticle, Parasite>();
    registry.Add<PlayerWeapon, WeaponClip, PlayerProjectile, BossProjectile>();
    registry.Add<EnemyCharacterPresenter, SpeakerManWeapon, ToiletWeapon, HostageCharacterPresenter>();
    // EnemiesListConfig, which CharactersSpawner reads, is a plain struct held through
    // engine::Config and not a Component, so it has no entry here.
    registry.Add<CharactersSpawner, EnemyPlacer, ShootTriggerPoint>();
    registry.Add<DisablingLogic, ExplosiveLogic, ExplosiveInspector, FallingObject, ConnectionPart, StrikeObject>();
    registry.Add<HUDPresenter, ReloadSceneButton, BulletClipView, Bar>();
}

}  // namespace tarvelo::velkin
