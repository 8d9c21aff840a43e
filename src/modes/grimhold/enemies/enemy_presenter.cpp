/*
 * Puts an ordinary enemy together and carries its melee attacks, damage effects and death.
 * EnemyPresenter::Construct wires the parts, which share the presenter's animator, config and
 * coroutines. Collisions tell the handler which door is being touched, and the attacker asks the
 * handler for that door when told to hit a prop. On death, EnemyLifeState turns off the agent and
 * the tree and starts the effector's removal, which fades the model and then deactivates its
 * parent. The life state also has branches for bosses, which end in a different death animation.
 */
#include "modes/grimhold/enemies/enemy_presenter.h"

#include <algorithm>
#include <array>

#include "engine/ai/behaviour_tree.h"
#include "engine/ai/navigation.h"
#include "engine/animation/tweens.h"
#include "engine/content/content_library.h"
#include "engine/core/game_object.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "modes/grimhold/enemies/boss_presenter.h"
#include "modes/grimhold/enemies/enemy_tasks.h"
#include "modes/grimhold/hud/bar.h"
#include "modes/grimhold/player/character_blinker.h"

namespace tarvelo::grimhold {

using namespace engine;

namespace {

// They fight bare-handed, or with what they are.
constexpr std::array UnarmedEnemies{
    EnemyType::Boss,
    EnemyType::EliteFatGuy,
    EnemyType::FatGuy,
    EnemyType::ToiletLight,
    EnemyType::ToiletVeryLight,
    EnemyType::ToiletMedium,
    EnemyType::ToiletHeavy,
    EnemyType::ToiletElite,
    EnemyType::ToiletEliteFatGuy,
    EnemyType::ToiletFatGuy,
    EnemyType::ToiletBoss,
    EnemyType::BrenkoBoss,
    EnemyType::BrenkoBrownEliteFatGuy,
    EnemyType::BrenkoYellowFatGuy,
};

IEntity<PropsType>* DoorOf(GameObject& other) {
    // The collider touched may sit on a child of the door, so the search goes up through the
    // parents. Props of other types count as nothing.
    const auto prop = other.GetComponentInParent<Entity<PropsType>>();
    return prop && prop->Type() == PropsType::Door ? prop.Get() : nullptr;
}

}  // namespace

void EnemyCollisionHandler::OnColliderEntered(GameObject& other) {
    if (IEntity<PropsType>* door = DoorOf(other)) _door = door;
}

void EnemyCollisionHandler::OnColliderExited(GameObject& other) {
    if (DoorOf(other) != nullptr) _door = nullptr;
}

// A hit on the player lands after half the configured attack speed and a hit on a prop after the
// whole of it: 1.2 gives 0.6 s and 1.2 s.
EnemyAttaker::EnemyAttaker(IEnemyAnimator& animator, IEnemyCollisionHandler& collisionHandler,
                           const StatsConfig& config, shell::ICoroutine& coroutine)
    : BotAttackHandler(config.Damage, coroutine),
      _collisionHandler(collisionHandler),
      _animator(animator),
      _propAttackDelay(config.AttackSpeed),
      _playerAttackDelay(config.AttackSpeed * 0.5F) {}

void EnemyAttaker::AttackEntity() {
    if (Target == nullptr || _isAttaking) return;
    auto* player = dynamic_cast<PlayerPresenter*>(Target);
    // A target of another class, or a player already dead, is passed over before the animation
    // starts, so there is no swing at nothing.
    if (player == nullptr || !player->StatsValue().IsAlive()) return;
    _animator.PlayMeleeAttack();
    Coroutine.StartCoroutine(Swing(player->StatsDamage(), _playerAttackDelay));
}

void EnemyAttaker::AttackProp() {
    IEntity<PropsType>* door = _collisionHandler.Door();
    if (door == nullptr || _isAttaking) return;
    auto* stats = dynamic_cast<IStats*>(door);
    if (stats == nullptr) return;
    _animator.PlayMeleeAttack();
    Coroutine.StartCoroutine(Swing(stats->StatsDamage(), _propAttackDelay));
}

// The target is held by reference across the wait, so it has to outlive it. The flag stays up for
// the whole wait and makes further attack calls return early, which keeps swings from overlapping.
Routine EnemyAttaker::Swing(IStatsDamage& target, float delay) {
    _isAttaking = true;
    co_await Seconds(delay);
    target.TakeDamage(Damage, 0);
    _isAttaking = false;
}

void EnemyEffector::Describe(Fields& fields) {
    fields.Optional("slot", _slot);
    fields.Required("parent", _parent);
    fields.Optional("delay", _delay);
    fields.Required("characterBlinker", _characterBlinker);
}

void EnemyEffector::Construct(EnemyType type, shell::ICoroutine& coroutine) {
    _coroutine = &coroutine;
    // Kinds in the list never get their weapon slot switched on by ChangeWeapon.
    _canChangeWeapon = std::ranges::find(UnarmedEnemies, type) == UnarmedEnemies.end();
}

void EnemyEffector::ChangeWeapon() {
    // Called on each late update once the presenter is constructed, so it acts just when the slot
    // is found inactive. A slot that something else turns off comes back on the next time.
    if (_canChangeWeapon && _slot && !_slot->IsActiveSelf()) _slot->SetActive(true);
}

void EnemyEffector::OnDamaged() { _characterBlinker->Blink(); }

void EnemyEffector::Disable() { _coroutine->StartCoroutine(Removal()); }

Routine EnemyEffector::Removal() {
    co_await Seconds(_delay + DefaultDelay);
    _characterBlinker->FadeOut(DeathDuration);
    // Waits out the fade started above; deactivating the parent sooner would cut it short.
    co_await Seconds(DeathDuration);
    _parent->SetActive(false);
}

EnemyLifeState::EnemyLifeState(RigidBody& rigidbody, NavAgent& agent2D, BehaviourTree& behavior,
                               IEnemyAnimator& animator, ILifeState& enemyEffector, EnemyDeadData enemyDeadData,
                               std::function<void(const EnemyDeadData&)> onDead, bool isBoss, EnemyType enemyType,
                               BossNeckMover* bossNeckMover)
    : _rigidbody(rigidbody),
      _agent2D(agent2D),
      _behavior(behavior),
      _animator(animator),
      _enemyEffector(enemyEffector),
      _enemyDeadData(std::move(enemyDeadData)),
      _onDead(std::move(onDead)),
      _isBoss(isBoss),
      _enemyType(enemyType),
      _bossNeckMover(bossNeckMover) {}

void EnemyLifeState::OnDead() {
    // Set before the callback, so a listener that asks whether this enemy is dead already gets
    // true.
    _isDead = true;
    if (_onDead) _onDead(_enemyDeadData);
    const int layer = Physics().Layer(DeadLayerName);
    GameObject& body = _rigidbody->Object();
    body.SetLayer(layer);
    // A layer is set object by object, so child colliders need their own change; otherwise they
    // would stay on their old layers while the body is on the dead one.
    for (const Ref<Collider>& collider : body.GetComponentsInChildren<Collider>()) collider->Object().SetLayer(layer);
    _rigidbody->SetMass(1);
    _rigidbody->SetGravityScale(1);
    // With the agent and the tree off, nothing goes on steering the body or choosing attacks while
    // it falls under the gravity set above.
    _agent2D->SetEnabled(false);
    _behavior->SetEnabled(false);
    _enemyEffector.OnDead();
    _enemyEffector.Disable();
    if (_isBoss && _enemyType == EnemyType::ToiletBoss && _bossNeckMover != nullptr) {
        // It stands, draws its neck back in, and only then falls.
        _animator.TryPlayIdle();
        // The animator is captured by reference and used when the neck is back, so it has to live
        // until then.
        _bossNeckMover->ResetNeck([&animator = _animator] { animator.TryPlayBossDeath(); });
    } else if (_isBoss) {
        _animator.TryPlayBossDeath();
    } else {
        _animator.TryPlayDeath();
    }
}

EnemyPresenter::EnemyPresenter() = default;
EnemyPresenter::~EnemyPresenter() = default;

void ModelPositionHandler::Describe(Fields& fields) { fields.Optional("onRopePositionY", _onRopePositionY); }

void ModelPositionHandler::Construct() { _defaultYPosition = Object().LocalPosition().Y; }

void ModelPositionHandler::MoveDown() { Tweens().LocalMoveY(Object(), _onRopePositionY, 1); }

// To 0, not to where it stood: templates keep the model at height 0.
void ModelPositionHandler::ResetPosition() { Tweens().LocalMoveY(Object(), 0, 0); }

void EnemyPresenter::Describe(Fields& fields) {
    BotPresenter::Describe(fields);
    fields.Optional("enemyVariation", _enemyVariation);
    fields.Required("wuiPoint", _wuiPoint);
    fields.Required("enemyEffector", _enemyEffector);
    fields.Required("movement", _movement);
    fields.Required("rigidbody", _rigidbody);
    fields.Optional("coinsType", _coinsType);
    fields.Optional("modelPositionHandler", _modelPositionHandler);
}

// The order matters here: the life state takes the effector, the movement needs finished stats,
// and InitializeStats needs both stats and life state. The base call comes first; it creates the
// searcher and enables the tree.
void EnemyPresenter::Construct(IBar& bar, std::function<void(const EnemyDeadData&)> onDead) {
    BotPresenter::Construct();
    // Ordinary enemies tell their clips apart by variation only; bosses hand their own kind.
    Animator.Construct(_enemyVariation, EnemyType::Default);
    // The stats take the movement before its own Construct has run, because that call in turn
    // needs the stats.
    Stats = std::make_unique<EnemyStatsHolder>(*Config, _movement);
    bar.Construct(_wuiPoint, false);
    _enemyDeadData = {Object(), _coinsType, Config->Reward};
    _enemyEffector.Construct(Type(), *this);
    // A tree without this task is accepted. Where it exists, its delay and the attacker's swing
    // times come from the same AttackSpeed.
    if (const auto attack = Behavior->FindTask<SetEnemyAttack>()) attack->SetDelay(Config->AttackSpeed);
    LifeState = std::make_unique<EnemyLifeState>(*_rigidbody, *NavMeshAgent, *Behavior, Animator, _enemyEffector,
                                                 _enemyDeadData, std::move(onDead), false, EnemyType::Default);
    AttackHandler = std::make_unique<EnemyAttaker>(Animator, _collisionHandler, *Config, *this);
    _movement.Construct(*this, Animator, Flipper, *Stats, *Config, _modelPositionHandler.Get(), Type(),
                        _enemyVariation);
    // The stats get a plain pointer; the presenter keeps ownership of the life state.
    InitializeStats(LifeState.get(), &bar);
    if (_modelPositionHandler) _modelPositionHandler->Construct();
    _isConstructed = true;
}

void EnemyPresenter::OnLateUpdate() {
    // Before Construct the effector has not been told the enemy's kind, so it cannot yet decide
    // whether a weapon should show.
    if (_isConstructed) _enemyEffector.ChangeWeapon();
}

void EnemyPresenter::OnCollisionEnter(const Collision& collision) {
    _collisionHandler.OnColliderEntered(collision.OtherObject);
}

void EnemyPresenter::OnCollisionExit(const Collision& collision) {
    // Passes on every contact that ends; the handler itself ignores those that are not doors.
    _collisionHandler.OnColliderExited(collision.OtherObject);
}

}  // namespace tarvelo::grimhold
