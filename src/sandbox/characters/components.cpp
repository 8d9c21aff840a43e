/*
 * Adds the character component types to the engine's registry in one call. The lists are grouped
 * by area: the character itself, its puppet, player control, AI, visuals and titans. Toilets are
 * left to their own function, which is handed the same registry.
 */
#include "sandbox/characters/components.h"

#include "engine/content/component_registry.h"
#include "sandbox/characters/ai/ai_character_controll.h"
#include "sandbox/characters/ai/ai_enemy_mark.h"
#include "sandbox/characters/ai/ai_enemy_target.h"
#include "sandbox/characters/ai/ai_zombie.h"
#include "sandbox/characters/animated_character.h"
#include "sandbox/characters/character.h"
#include "sandbox/characters/character_animator.h"
#include "sandbox/characters/character_presenter.h"
#include "sandbox/characters/control/bullet_player_control.h"
#include "sandbox/characters/control/character_interaction_trigger.h"
#include "sandbox/characters/control/controll_interlayer.h"
#include "sandbox/characters/control/playable_character_mark.h"
#include "sandbox/characters/control/player.h"
#include "sandbox/characters/control/slide_input.h"
#include "sandbox/characters/puppet/head_attach.h"
#include "sandbox/characters/puppet/leg_ground_checker.h"
#include "sandbox/characters/puppet/limb_retainer.h"
#include "sandbox/characters/puppet/puppet_master_2d.h"
#include "sandbox/characters/puppet/puppet_rotator.h"
#include "sandbox/characters/puppet/stair.h"
#include "sandbox/characters/puppet/stairs_hasher.h"
#include "sandbox/characters/puppet/standing_system.h"
#include "sandbox/characters/titan/titan_flamethrower_presenter.h"
#include "sandbox/characters/titan/titan_presenter.h"
#include "sandbox/characters/toilets/components.h"
#include "sandbox/characters/visuals/character_visual.h"
#include "sandbox/characters/visuals/sprite_setter.h"

namespace tarvelo::sandbox {

// A type named in these lists needs a declaration from one of the includes above, so a new entry
// usually means a new include as well.
void RegisterCharacterComponents(engine::ComponentRegistry& registry) {
    registry.Add<AnimatedCharacter, Character, CharacterAnimator, CharacterBone, CharacterPresenter>();
    registry.Add<HeadAttach, LegGroundChecker, LimbRetainer, PuppetLiveSystem, PuppetMaster2D, PuppetRotator, Stair,
                 StairsHasher, StandingSystem>();
    // PlayerCharacterControll has no include of its own here; it arrives through
    // bullet_player_control.h, whose class derives from it. BaseCharacterControll cannot be listed
    // as a component to create, because its OnEnter and OnExit are pure virtual.
    registry.Add<BulletPlayerControl, CharacterInteractionTrigger, ControllInterlayer, PlayableCharacterMark, Player,
                 PlayerCharacterControll, SlideInput>();
    registry.Add<AICharacterControll, AIEnemyMark, AIEnemyTarget, AIZombie>();
    registry.Add<CharacterVisual, SpriteSetter>();
    registry.Add<TitanFlamethrowerPresenter, TitanPresenter>();
    RegisterToiletComponents(registry);
}

}  // namespace tarvelo::sandbox
