/*
 * Lists the component types of the pellix mode for the engine's registry, in a single function
 * that takes the registry from its caller. The types are grouped by the part of the mode they
 * serve, and the includes above bring in their definitions. A new component needs both its header
 * and its name in one of the calls.
 */
#include "modes/pellix/components.h"

#include "engine/content/component_registry.h"
#include "modes/pellix/bubbles/buble_coin_presenter.h"
#include "modes/pellix/bubbles/pellix_wallet_presenter.h"
#include "modes/pellix/enemies/enemies_service.h"
#include "modes/pellix/enemies/grounded_service.h"
#include "modes/pellix/enemies/hittable_bone.h"
#include "modes/pellix/enemies/ragdoll_enemy.h"
#include "modes/pellix/enemies/sprite_blinker.h"
#include "modes/pellix/enemies/toilet_enemy.h"
#include "modes/pellix/hostages/enemy_bone.h"
#include "modes/pellix/hostages/enemy_bones_facade.h"
#include "modes/pellix/hostages/hostage_facade.h"
#include "modes/pellix/hostages/hostage_monster.h"
#include "modes/pellix/hostages/hostage_pet.h"
#include "modes/pellix/hostages/hostage_pet_animator.h"
#include "modes/pellix/hostages/hostage_service.h"
#include "modes/pellix/hostages/ik_disabler.h"
#include "modes/pellix/levels/level_container.h"
#include "modes/pellix/levels/level_service.h"
#include "modes/pellix/levels/level_switcher.h"
#include "modes/pellix/levels/point.h"
#include "modes/pellix/levels/sprite_stretcher.h"
#include "modes/pellix/obstacles/dynamite_logic.h"
#include "modes/pellix/obstacles/moving_platform.h"
#include "modes/pellix/obstacles/obstacle_service.h"
#include "modes/pellix/obstacles/rolling_shape.h"
#include "modes/pellix/obstacles/rope.h"
#include "modes/pellix/obstacles/rotation_fan.h"
#include "modes/pellix/obstacles/wood_logic.h"
#include "modes/pellix/player/aim_point.h"
#include "modes/pellix/player/character.h"
#include "modes/pellix/player/character_one_hand_view.h"
#include "modes/pellix/player/character_service.h"
#include "modes/pellix/player/player_input.h"
#include "modes/pellix/scene/background_image_setter.h"
#include "modes/pellix/scene/composite_root_pellix.h"
#include "modes/pellix/scene/pellix_progression_rule.h"
#include "modes/pellix/scene/reset_level.h"
#include "modes/pellix/sound/audio_facades.h"
#include "modes/pellix/sound/hittable_audio_facade.h"
#include "modes/pellix/sound/pellix_audio.h"
#include "modes/pellix/weapons/bullet_plack.h"
#include "modes/pellix/weapons/gravity/gravity_character_weapon.h"
#include "modes/pellix/weapons/gravity/interactable_enemies.h"
#include "modes/pellix/weapons/gravity/interactable_object.h"
#include "modes/pellix/weapons/gun/bullet.h"
#include "modes/pellix/weapons/gun/bullets_pool.h"
#include "modes/pellix/weapons/gun/standart_character_weapon.h"
#include "modes/pellix/weapons/knife/knife_projectile.h"
#include "modes/pellix/weapons/knife/projectile_path.h"
#include "modes/pellix/weapons/knife/throwable_weapon.h"

namespace tarvelo::pellix {

// The types are template arguments, so a name that is misspelt or not included stops the build and
// doesn't wait until a level is loaded.
void RegisterComponents(engine::ComponentRegistry& registry) {
    registry.Add<CompositeRootPellix, BackgroundImageSetter, PellixProgressionRule, ResetLevel>();
    // The state player and the animation linker have no header named after them; they come in with
    // the other sound headers.
    registry.Add<PellixAudioService, PellixSound, PellixMusic, PellixStateAudioPlayer, PellixAudioAnimationLinker>();
    registry.Add<GeneralAudioFacade, CharacterAudioFacade, BulletAudioFacade, EnemyAudioFacade, HittableAudioFacade>();
    // The three points for characters, enemies and hostages are separate types, though the
    // includes have a single point header.
    registry.Add<LevelContainer, LevelService, LevelSwitcher, CharacterPoint, EnemyPoint, HostagePoint>();
    registry.Add<PlayerInput, CharacterService, Character, CharacterOneHandView, AimPoint>();
    registry.Add<BulletPlack, StandartCharacterWeapon, BulletsPool, Bullet>();
    // The ragdoll and toilet variants are listed beside InteractableObject, as each concrete type
    // needs its own entry.
    registry.Add<GravityCharacterWeapon, InteractableObject, InteractableRagdoll, InteractableToilet>();
    // BubleCoinPresenter recognises a knife by looking for KnifeProjectile on whatever enters its
    // trigger, so the coins depend on this entry too.
    registry.Add<ThrowableWeapon, ProjectilePath, KnifeProjectile, HitPoint>();
    // The wallet collects its coins by component type from the objects below it, which ties these
    // two together.
    registry.Add<PellixWalletPresenter, BubleCoinPresenter>();
    registry.Add<EnemiesService, GroundedService, ToiletEnemy>();
    // BossHealth and its HealthBar are missing from the enemies on purpose of their kind: neither
    // derives from Component, so they don't belong in this list.
    registry.Add<RagdollEnemy, HittableBone, PhysicsDamageListener, SpriteBlinker>();
    registry
        .Add<HostageService, HostageFacade, HostagePet, HostagePetAnimator, HostageMonster, HostageMonsterAnimator>();
    // Each kind of enemy bone is a type of its own and is named separately.
    registry.Add<EnemyBonesFacade, EnemyMainBone, EnemyViewBone, EnemyPhysicsBone, EnemyFollowBone>();
    registry.Add<EnemyBoneTransformProvider, IkDisabler>();
    // SpriteStretcher is grouped with the obstacles, although its header lies in the levels
    // folder.
    registry.Add<ObstacleService, DynamiteLogic, DynamiteInspector, WoodLogic, RollingShape, SpriteStretcher>();
    registry.Add<MovingPlatform, MovingPart, MovingPoint, Rope, FirstRopeBone, LastRopeBone, RotationFan>();
}

}  // namespace tarvelo::pellix
