#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "modes/grimhold/enemies/bot_presenter.h"
#include "modes/grimhold/enemies/enemy_movement.h"

namespace tarvelo::engine {
class BehaviourTree;
class NavAgent;
class RigidBody;
class SpriteRenderer;
}  // namespace tarvelo::engine

namespace tarvelo::grimhold {

class BossNeckMover;
class CharacterBlinker;

/// What a killed enemy leaves: where, which coin and its worth.
struct EnemyDeadData {
    engine::Ref<engine::GameObject> Position;
    CoinsType Type = CoinsType::Default;
    int Reward = 0;
};

/// The door that an enemy presses against, if any.
class IEnemyCollisionHandler {
public:
    virtual ~IEnemyCollisionHandler() = default;
    virtual IEntity<PropsType>* Door() const = 0;
};

/// On an enemy's model: lowers it under the rope that carries the enemy, so that it hangs from it.
class ModelPositionHandler : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct();
    void MoveDown();
    void ResetPosition();
    float OnRopePositionY() const { return _onRopePositionY; }

private:
    float _onRopePositionY = -0.7F;  // the model's local height on a rope
    float _defaultYPosition = 0;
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
                   std::function<void(const EnemyDeadData&)> onDead, bool isBoss, EnemyType enemyType,
                   BossNeckMover* bossNeckMover = nullptr);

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
    EnemyType _enemyType;
    BossNeckMover* _bossNeckMover;
};

/// An ordinary enemy: its tree walks it to the player and swings at the player or a door.
class EnemyPresenter : public BotPresenter<EnemyType, shell::PlayerType> {
public:
    EnemyPresenter();
    ~EnemyPresenter() override;

    void Describe(engine::Fields& fields) override;
    void Construct(IBar& bar, std::function<void(const EnemyDeadData&)> onDead);

    IEnemyCollisionHandler& CollisionHandler() { return _collisionHandler; }
    IEnemyMovement& EnemyMovement() { return _movement; }
    IBotMovement& BotMovement() { return _movement; }
    const grimhold::EnemyMovement& Movement() const { return _movement; }
    const CharacterAnimator& GetAnimator() const { return Animator; }
    engine::Ref<engine::GameObject> WuiPoint() const { return _wuiPoint; }
    CharacterVariation EnemyVariation() const { return _enemyVariation; }

private:
    using BotPresenter::Construct;
    void OnLateUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

    CharacterVariation _enemyVariation = CharacterVariation::Default;
    engine::Ref<engine::GameObject> _wuiPoint;
    engine::Ref<ModelPositionHandler> _modelPositionHandler;
    EnemyEffector _enemyEffector;
    grimhold::EnemyMovement _movement;
    engine::Ref<engine::RigidBody> _rigidbody;
    CoinsType _coinsType = CoinsType::Bronze;
    EnemyCollisionHandler _collisionHandler;
    EnemyDeadData _enemyDeadData;
    bool _isConstructed = false;
};

}  // namespace tarvelo::grimhold
