#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/config.h"
#include "modes/grimhold/aim/character_flipper.h"
#include "modes/grimhold/aim/near_entity_searcher.h"
#include "modes/grimhold/enemies/enemy_movement.h"
#include "modes/grimhold/player/character_animator.h"
#include "modes/grimhold/player/player_presenter.h"
#include "modes/grimhold/player/stats.h"
#include "modes/grimhold/player/stats_config.h"
#include "shell/toolkit/coroutine_host.h"

namespace tarvelo::engine {
class BehaviourTree;
class NavAgent;
class RigidBody;
class SpriteRenderer;
}  // namespace tarvelo::engine

namespace tarvelo::grimhold {

class CharacterBlinker;

/// What a killed enemy leaves: where, which coin and its worth.
struct EnemyDeadData {
    engine::Ref<engine::GameObject> Position;
    CoinsType Type = CoinsType::Default;
    int Reward = 0;
};

template <class TargetType>
class IBotAttackHandler {
public:
    virtual ~IBotAttackHandler() = default;
    virtual void AttackEntity() = 0;
    virtual void AttackProp() = 0;
    virtual void SetTarget(IEntity<TargetType>* target) = 0;
};

template <class TargetType>
class BotAttackHandler : public IBotAttackHandler<TargetType> {
public:
    BotAttackHandler(float damage, shell::ICoroutine& coroutine) : Coroutine(coroutine), Damage(damage) {}
    void SetTarget(IEntity<TargetType>* target) final { Target = target; }
    void AttackProp() override {}

protected:
    IEntity<TargetType>* Target = nullptr;
    shell::ICoroutine& Coroutine;
    float Damage;
};

/// The door that an enemy presses against, if any.
class IEnemyCollisionHandler {
public:
    virtual ~IEnemyCollisionHandler() = default;
    virtual IEntity<PropsType>* Door() const = 0;
};

class EnemyCollisionHandler : public IEnemyCollisionHandler {
public:
    IEntity<PropsType>* Door() const override { return _door; }
    void OnColliderEntered(engine::GameObject& other);
    void OnColliderExited(engine::GameObject& other);

private:
    IEntity<PropsType>* _door = nullptr;
};

/// An enemy's swing at the player or at a door, which lands a moment after it starts.
class EnemyAttaker : public BotAttackHandler<shell::PlayerType> {
public:
    EnemyAttaker(IEnemyAnimator& animator, IEnemyCollisionHandler& collisionHandler, const StatsConfig& config,
                 shell::ICoroutine& coroutine);
    void AttackEntity() override;
    void AttackProp() override;
    bool IsAttaking() const { return _isAttaking; }

private:
    engine::Routine Swing(IStatsDamage& target, float delay);

    IEnemyCollisionHandler& _collisionHandler;
    IEnemyAnimator& _animator;
    float _propAttackDelay;
    float _playerAttackDelay;
    bool _isAttaking = false;
};

/// The weapon picture of an armed enemy, its flash when hit, and its fading away once dead.
class EnemyEffector : public ILifeState {
public:
    static constexpr float DeathDuration = 0.2F;
    static constexpr float DefaultDelay = 1.0F;

    void Describe(engine::Fields& fields);
    void Construct(EnemyType type, shell::ICoroutine& coroutine);
    void ChangeWeapon();
    void OnDamaged() override;
    void OnDead() override {}
    void Disable() override;

private:
    engine::Routine Removal();

    engine::Ref<engine::GameObject> _slot;
    engine::Ref<engine::GameObject> _parent;
    float _delay = 0.8F;
    engine::Ref<CharacterBlinker> _characterBlinker;
    shell::ICoroutine* _coroutine = nullptr;
    bool _canChangeWeapon = false;
};

class EnemyLifeState : public LifeState {
public:
    static constexpr std::string_view DeadLayerName = "CharacterDestructionPart";

    EnemyLifeState(engine::RigidBody& rigidbody, engine::NavAgent& agent2D, engine::BehaviourTree& behavior,
                   IEnemyAnimator& animator, ILifeState& enemyEffector, EnemyDeadData enemyDeadData,
                   std::function<void(const EnemyDeadData&)> onDead, bool isBoss, EnemyType enemyType);

    void OnDamaged() override { _enemyEffector.OnDamaged(); }
    void OnDead() override;

private:
    engine::Ref<engine::RigidBody> _rigidbody;
    engine::Ref<engine::NavAgent> _agent2D;
    engine::Ref<engine::BehaviourTree> _behavior;
    IEnemyAnimator& _animator;
    ILifeState& _enemyEffector;
    EnemyDeadData _enemyDeadData;
    std::function<void(const EnemyDeadData&)> _onDead;
    bool _isBoss;
};

/// An ordinary enemy: its tree walks it to the player and swings at the player or a door.
class EnemyPresenter : public shell::CoroutineHost<Entity<EnemyType>>, public IStats {
public:
    EnemyPresenter();
    ~EnemyPresenter() override;

    void Describe(engine::Fields& fields) override;
    void Construct(IBar& bar, std::function<void(const EnemyDeadData&)> onDead);
    void ChangeConfig(engine::Config<EnemyStatsConfig> config) { _config = config; }

    IStatsValue& StatsValue() override { return *_stats; }
    IStatsDamage& StatsDamage() override { return *_stats; }
    ICharacterFlipper& Flipper() { return _flipper; }
    IBotAttackHandler<shell::PlayerType>& BotAttack() { return *_attackHandler; }
    INearEntitySearcher<shell::PlayerType>& Searcher() { return *_searcher; }
    IEnemyCollisionHandler& CollisionHandler() { return _collisionHandler; }
    EnemyMovement& GetEnemyMovement() { return _movement; }
    const CharacterAnimator& Animator() const { return _animator; }
    engine::Ref<engine::GameObject> AimPoint() const { return _aimPoint; }
    engine::Ref<engine::GameObject> WuiPoint() const { return _wuiPoint; }
    const EnemyStatsConfig& Config() const { return *_config; }
    CharacterVariation EnemyVariation() const { return _enemyVariation; }
    bool IsDead() const { return _lifeState && _lifeState->IsDead(); }

private:
    void OnLateUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

    engine::Ref<engine::NavAgent> _navMeshAgent;
    CharacterAnimator _animator;
    CharacterFlipper _flipper;
    engine::Ref<engine::BehaviourTree> _behavior;
    engine::Config<EnemyStatsConfig> _config;
    engine::LayerMask _targetLayer;
    engine::Ref<engine::GameObject> _aimPoint;
    CharacterVariation _enemyVariation = CharacterVariation::Default;
    engine::Ref<engine::GameObject> _wuiPoint;
    EnemyEffector _enemyEffector;
    EnemyMovement _movement;
    engine::Ref<engine::RigidBody> _rigidbody;
    CoinsType _coinsType = CoinsType::Bronze;

    std::unique_ptr<NearEntitySearcher<shell::PlayerType>> _searcher;
    std::unique_ptr<EnemyAttaker> _attackHandler;
    std::unique_ptr<EnemyLifeState> _lifeState;
    std::unique_ptr<EnemyStatsHolder> _stats;
    EnemyCollisionHandler _collisionHandler;
    bool _isConstructed = false;
};

}  // namespace tarvelo::grimhold
