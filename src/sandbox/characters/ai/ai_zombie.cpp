/*
 * Builds a zombie's brain out of wander, move and attack states, and feeds it with targets from
 * its enemy mark. `Construct` and `Initialize` have to come before `InitStateMachine`, which makes
 * the weapon, then both patterns, and only then listens for targets. From there a new target
 * selects a pattern and restarts it at its default state, while the transitions read the shared
 * `_targetConfig` to decide between moving and attacking. Death cuts the link to the mark and
 * pauses the brain.
 */
#include "sandbox/characters/ai/ai_zombie.h"

#include "engine/content/content_library.h"
#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "sandbox/characters/ai/ai_attack_state.h"
#include "sandbox/characters/ai/ai_character_controll.h"
#include "sandbox/characters/ai/ai_enemy_mark.h"
#include "sandbox/characters/ai/ai_move_toward_target_state.h"
#include "sandbox/characters/ai/ai_wander_state.h"
#include "sandbox/characters/base_character.h"
#include "sandbox/items/sound/play_audio.h"
#include "sandbox/items/weapons/pickable_weapon.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

// A groan comes about every seventh tick on average, as 1 / 0.15 is 6.7.
constexpr float GroanChance = 0.15F;  // at each tick

}  // namespace

void AIZombie::Describe(Fields& fields) {
    AIEnemy::Describe(fields);
    fields.Required("mainBodyTransform", _mainBodyTransform);
    fields.Required("character", _character);
    fields.Required("aICharacterControll", _aICharacterControll);
    fields.Required("aIEnemyMark", _aIEnemyMark);
    fields.Required("pickableWeapon", _pickableWeapon);
    fields.Required("weaponParent", _weaponParent);
    fields.Required("wanderConfig", _wanderConfig);
    fields.Required("moveTowardTargetConfig", _moveTowardTargetConfig);
    fields.Required("attackConfig", _attackConfig);
    fields.Required("wanderVehicleConfig", _wanderVehicleConfig);
    fields.Required("moveTowardTargetVehicleConfig", _moveTowardTargetVehicleConfig);
    fields.Required("attackVehicleConfig", _attackVehicleConfig);
    fields.Required("groan", _groan);
    fields.Required("snarl", _snarl);
}

void AIZombie::Construct(sandbox::GameComponets& gameComponets) {
    AIEnemy::Construct(gameComponets);
    _aIEnemyMark->Construct(gameComponets.AIEnemyHasher);
}

void AIZombie::Initialize(std::vector<Ref<Collider>> selfColliders) {
    _selfColliders = std::move(selfColliders);
    _aICharacterControll->Init();
}

void AIZombie::InitStateMachine() {
    // The attack states are given the weapon instance when they are created, so it has to exist
    // before the patterns.
    CreateWeapon();
    // Without a delay, the machine does not refuse a pattern switch for coming too soon after
    // another change.
    Fsm.emplace(0);
    _characterPattern = CreatePattern(_wanderConfig, _moveTowardTargetConfig, _attackConfig);
    _vehiclePattern = CreatePattern(_wanderVehicleConfig, _moveTowardTargetVehicleConfig, _attackVehicleConfig);
    SwitchPattern(_characterPattern);

    // A target switches patterns at once, so both patterns must be built before the first one can
    // arrive.
    _aIEnemyMark->TargetChanged.Subscribe(this, &AIZombie::SetTarget);
    _character->OnDie().Subscribe(this, &AIZombie::OnDie);
}

void AIZombie::CreateWeapon() {
    _pickableWeaponInstance = Instantiate(_pickableWeapon, _weaponParent);
    _pickableWeaponInstance->Construct(*GameComponets());
    _pickableWeaponInstance->Init();
    // The weapon starts out inactive, and the attack states of both patterns share this one
    // instance.
    _pickableWeaponInstance->Object().SetActive(false);
}

template <class T, class... Args>
T& AIZombie::CreateState(Args&&... args) {
    // The states live on the heap, so the references held by transitions stay valid while
    // `_states` grows.
    return static_cast<T&>(*_states.emplace_back(std::make_unique<T>(std::forward<Args>(args)...)));
}

AIPattern AIZombie::CreatePattern(Config<AIWanderConfig> wanderConfig, Config<AIMoveTowardTargetConfig> moveConfig,
                                  Config<AIAttackConfig> attackConfig) {
    // The wander state gets its own copy of the colliders, so a later change to `_selfColliders`
    // would not reach it.
    auto& wander = CreateState<AIWanderState>(_selfColliders, _mainBodyTransform, InputListener, wanderConfig);
    auto& move = CreateState<AIMoveTowardTargetState>(_mainBodyTransform, InputListener, moveConfig, _targetConfig);
    auto& attack = CreateState<AIAttackState>(_mainBodyTransform, InputListener, attackConfig, _character,
                                              _pickableWeaponInstance, _targetConfig);
    attack.OnPunch.Subscribe(this, [this] { _snarl->PlaySound(); });

    // The conditions read `_targetConfig` when they are asked, so they follow a new target without
    // being rebuilt. The transform is tested first because `DistanceToTarget` dereferences it.
    const auto isNear = [this, moveConfig] {
        return _targetConfig.TargetTransform && DistanceToTarget() <= moveConfig->DistanceToFollowTarget;
    };
    const auto isInReach = [this, attackConfig] { return GapToTarget() <= attackConfig->AttackDistance; };
    // The offset keeps the zombie from flickering between the two states. With a distance of 2 and
    // an offset of 0.5, it attacks from a gap of 2 and lets go only beyond 2.5.
    const auto hasGotAway = [this, attackConfig] {
        return GapToTarget() > attackConfig->AttackDistance + attackConfig->StopAttackOffset;
    };

    AIPattern pattern;
    // No transition leads back to wandering; that takes a pattern switch.
    pattern.AddTransition({wander, move, isNear});
    pattern.AddTransition({move, attack, isInReach});
    pattern.AddTransition({attack, move, hasGotAway});
    pattern.SetDefaultState(wander);
    return pattern;
}

float AIZombie::DistanceToTarget() const {
    // Only the horizontal distance counts, so a target straight overhead is at 0.
    return std::abs(_targetConfig.TargetTransform->Position().X - _mainBodyTransform->Position().X);
}

void AIZombie::SetTarget(const TargetConfig& targetConfig) {
    AIEnemy::SetTarget(targetConfig);
    // Any type but `Vehicle`, `None` included, takes the pattern for people.
    SwitchPattern(targetConfig.TargetType == TargetType::Vehicle ? _vehiclePattern : _characterPattern);
}

void AIZombie::SwitchPattern(const AIPattern& pattern) {
    ClearTransitions();
    for (const Transition& transition : pattern.Transitions) AddTransition(transition);
    Fsm->SetState(*pattern.DefaultState);
}

void AIZombie::Tick() {
    if (CosmeticRandom().Chance(GroanChance)) _groan->PlaySound();
}

void AIZombie::OnDie() {
    // A target that came after death would otherwise switch patterns and set the brain going
    // again.
    _aIEnemyMark->TargetChanged.Unsubscribe(this);
    // Or the corpse would fall with its claws out.
    ClearTransitions();
    Pause();
}

}  // namespace tarvelo::sandbox
