/*
 * Runs a boss: its aim, its attack timing and, for ToiletBoss, a neck that follows the aim.
 * BossPresenter's Construct builds the parts and links them; until it ends, the update methods do
 * nothing. Each fixed step refreshes the aim in BossAttaker, while AttackEntity starts Cycle, a
 * coroutine of wind-up, shot and rest. The two meet in _canFind, which freezes or frees the aim,
 * and _current, which keeps a second cycle from starting. ToiletBoss fires its laser where other
 * kinds launch a projectile.
 */
#include "modes/grimhold/enemies/boss_presenter.h"

#include <algorithm>

#include "engine/ai/behaviour_tree.h"
#include "engine/animation/skeleton/animator.h"
#include "engine/animation/skeleton/bone_follower.h"
#include "engine/animation/tween.h"
#include "engine/animation/tweens.h"
#include "engine/content/content_library.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "modes/grimhold/enemies/boss_tasks.h"
#include "modes/grimhold/enemies/boss_weapons.h"
#include "modes/grimhold/hud/bar.h"

namespace tarvelo::grimhold {

using namespace engine;

void BossAttackConfig::Describe(Fields& fields) {
    fields.Optional("Template", Template);  // none for a boss whose weapon is part of it
    fields.Optional("StartLaunch", StartLaunch);
    fields.Optional("WaitIdle", WaitIdle);
}

void BossNeckMover::Describe(Fields& fields) {
    fields.Optional("movableBone", _movableBone);
    fields.Optional("positionOffset", _positionOffset);
    fields.Optional("moveTime", _moveTime);
    fields.Optional("downOffset", _downOffset);
    fields.Optional("upOffset", _upOffset);
}

void BossNeckMover::Construct(const grimhold::LifeState& enemyLifeState, Component& host) {
    _enemyLifeState = &enemyLifeState;
    _host = &host;
    // The rest position is taken before any Move has shifted the neck; ResetNeck goes back to it.
    if (_movableBone) _defaulNeckPosition = _movableBone->Object().LocalPosition();
}

bool BossNeckMover::IsOverriding() const { return _movableBone && _movableBone->Mode() == BoneFollowing::Override; }

void BossNeckMover::SetOverride(bool isOverriding) {
    _movableBone->SetMode(isOverriding ? BoneFollowing::Override : BoneFollowing::Follow);
}

void BossNeckMover::Move(const GameObject& aimPoint, bool isFirstFloor) {
    // Construct sets _host and _enemyLifeState together, so the test of _host covers both.
    if (_host == nullptr || !_movableBone || _enemyLifeState->IsDead()) return;
    const Ref<GameObject> neck = _movableBone->Object();
    const TweenFactory tweens = _host->Tweens();
    if (isFirstFloor && IsOverriding()) {
        // The bone goes back to Follow only when the tween ends, so the neck still counts as
        // overridden at the check below and is turned to 0.
        tweens.MoveY(neck, aimPoint.Position().Y + _downOffset, _moveTime).OnComplete([this] { SetOverride(false); });
    } else {
        // For an upper floor the neck is taken over and goes to the aim's height plus the offset:
        // an aim at Y 4 and an offset of 1 give 5.
        SetOverride(!isFirstFloor);
        tweens.MoveY(neck, aimPoint.Position().Y + _positionOffset.Y, _moveTime);
    }
    if (IsOverriding()) {
        tweens.LocalRotate(neck, 0, _moveTime);
    } else {
        tweens.MoveY(neck, aimPoint.Position().Y + _upOffset, _moveTime);
        tweens.LocalRotate(neck, 13, _moveTime);
    }
}

// A given onComplete runs at once when there is no neck to move, otherwise after the tween. Unlike
// Move, this does not test for death, so it also works on a dead boss.
void BossNeckMover::ResetNeck(std::function<void()> onComplete) {
    if (_host == nullptr || !_movableBone) {
        if (onComplete) onComplete();
        return;
    }
    _host->Tweens()
        .LocalMove(_movableBone->Object(), _defaulNeckPosition, _moveTime)
        .OnComplete([this, onComplete = std::move(onComplete)] {
            SetOverride(false);
            if (onComplete) onComplete();
        });
}

BossAttaker::BossAttaker(const Parts& parts, shell::ICoroutine& coroutine)
    : BotAttackHandler(parts.Damage, coroutine),
      _parts(parts),
      _secondConfig(parts.SecondConfig),
      _targetPoints(parts.TargetPoints),
      _waitIdle(parts.SecondConfig->WaitIdle),
      _startLaunch(parts.SecondConfig->StartLaunch) {
    if (_parts.Kind == EnemyType::ToiletBoss && _parts.Laser != nullptr && _parts.SkeletonAnimation != nullptr) {
        _parts.Laser->Construct(Damage, *_parts.SkeletonAnimation);
    }
}

void BossAttaker::AttackEntity() {
    // _current is set for the whole cycle, rest included, so calls made meanwhile are dropped.
    if (_current || Target == nullptr) return;
    // Set before the check below, so the aim goes on following a target that is down.
    _canFind = true;
    if (!IsTargetAlive()) return;  // nothing this time; after a revive it attacks again
    _current = Coroutine.StartCoroutine(Cycle());
}

void BossAttaker::Refresh() {
    if (_canFind && Target != nullptr) _targetPoint = GetTargetPoint();
}

// Picks the shoot point nearest the player and returns the way to it from ShootPoint, not its
// position: from (2, 1) to a point at (5, 3) gives (3, 2). The point's position and floor are left
// in _lastPosition and _isFirstFloorAttack for Launch and Cycle.
Vec2 BossAttaker::GetTargetPoint() {
    const Vec2 start = _parts.ShootPoint->Position();
    // With no points the old aim stands; min_element would return the end iterator, which must not
    // be dereferenced.
    if (_targetPoints.empty()) return _targetPoint;
    const Vec2 player = Target->Transform().Position();
    // The nearest point to the player; of equals, the earlier one.
    const auto nearest = std::ranges::min_element(
        _targetPoints, {}, [&](const IBossShootPoint* point) { return (point->Position() - player).SquaredLength(); });
    IBossShootPoint& point = **nearest;
    _lastPosition = point.Position();
    _isFirstFloorAttack = point.IsFirstFloor();
    if (_parts.Kind == EnemyType::ToiletBoss) {
        if (_parts.Aim != nullptr) _parts.Aim->CalculatePoint(point.Transform());
        if (_parts.NeckMover != nullptr) _parts.NeckMover->Move(point.Transform(), point.IsFirstFloor());
    }
    return point.Position() - start;
}

bool BossAttaker::IsTargetAlive() const {
    // A null target, or one without IStats, makes the cast null and counts as not alive.
    auto* stats = dynamic_cast<IStats*>(Target);
    return stats != nullptr && stats->StatsValue().IsAlive();
}

Routine BossAttaker::Cycle() {
    // However it ends, `_current` is cleared so that the next call starts another.
    if (_parts.Kind == EnemyType::ToiletBoss) {
        _canFind = false;  // it takes aim once, at the start of its wind-up
        _parts.Animator->PlayBossPrepareAttack(_isFirstFloorAttack);
    } else {
        // _canFind stays true here, so the aim keeps following the player until Launch.
        _parts.Animator->PlayBossAttack(_isFirstFloorAttack);
    }
    co_await Seconds(_startLaunch);

    // Either side may have died during the wind-up. A frozen aim stays frozen after this exit
    // until AttackEntity frees it.
    if (!_parts.Stats->IsAlive() || !IsTargetAlive()) {
        _current = nullptr;
        co_return;
    }
    if (_parts.Kind == EnemyType::ToiletBoss) {
        _parts.Animator->PlayBossAttack(_isFirstFloorAttack);
        // Shot runs as the laser's own coroutine and is not awaited, so the wait below starts
        // alongside it.
        if (_parts.Laser != nullptr) _parts.Laser->StartCoroutine(_parts.Laser->Shot());
    } else {
        Launch();
    }
    co_await Seconds(_waitIdle);

    _canFind = true;
    if (!_parts.Stats->IsAlive()) {
        _canFind = false;
        _current = nullptr;
        co_return;
    }
    _parts.Animator->TryPlayIdle();
    // The aim is already free again, but _current still blocks a new attack. With StartLaunch 1
    // and WaitIdle 2, the next one can start no sooner than 3 seconds plus Rest.
    co_await Seconds(Rest);
    _current = nullptr;
}

void BossAttaker::Launch() {
    if (!_secondConfig->Template) return;
    const Ref<ProjectilePresenter> projectile = Instantiate(_secondConfig->Template);
    projectile->Object().SetPosition(_parts.ShootPoint->Position());
    projectile->Construct(Damage);
    projectile->Launch(_targetPoint, _lastPosition);
    if (_parts.ShootFX) {
        const Vec2 way = _parts.ShootPoint->Position() - _targetPoint;
        _parts.ShootFX->Object().SetAngle(way.Angle());
        _parts.ShootFX->Play();
    }
}

BossPresenter::BossPresenter() = default;
BossPresenter::~BossPresenter() = default;

void BossPresenter::Describe(Fields& fields) {
    BotPresenter::Describe(fields);
    fields.Required("rigidbody", _rigidbody);
    fields.Optional("coinsType", _coinsType);
    fields.Optional("aimSystem", _aimSystem);
    fields.Required("shootPoint", _shootPoint);
    fields.Required("movement", _movement);
    fields.Optional("neckMover", _neckMover);
    fields.Optional("bossExplFx", _bossExplFx);
    fields.Required("enemyEffector", _enemyEffector);
    fields.Required("attackConfig", _attackConfig);
    fields.Optional("laserPresenter", _laserPresenter);
    fields.Required("skeletonAnimation", _skeletonAnimation);
}

void BossPresenter::Construct(const GameObject& standPoint, std::vector<IBossShootPoint*> shootPoints,
                              Ref<GameObject> barPosition, IBar& bar,
                              std::function<void(const EnemyDeadData&)> onDead) {
    BotPresenter::Construct();
    Animator.Construct(CharacterVariation::Default, Type());
    Stats = std::make_unique<StatsHolder>(*Config);
    if (const auto attack = Behavior->FindTask<SetBossAttack>()) attack->SetDelay(Config->AttackSpeed);
    if (const auto movement = Behavior->FindTask<SetBossMovement>()) movement->SetTarget(standPoint.Position());
    bar.Construct(std::move(barPosition), true);
    _enemyDeadData = {Object(), _coinsType, Config->Reward};
    _movement.Construct(*this, Animator, Flipper, *Stats, *Config, nullptr, EnemyType::Default,
                        CharacterVariation::Default);
    _enemyEffector.Construct(Type(), *this);
    // The life state gets the address of _neckMover before that is constructed, because _neckMover
    // in turn needs the finished life state.
    LifeState = std::make_unique<EnemyLifeState>(*_rigidbody, *NavMeshAgent, *Behavior, Animator, _enemyEffector,
                                                 _enemyDeadData, std::move(onDead), true, Type(), &_neckMover);
    auto attaker = std::make_unique<BossAttaker>(
        BossAttaker::Parts{
            .ShootPoint = _shootPoint,
            .SecondConfig = &*_attackConfig,
            .Damage = Config->GetDamage(),
            .ShootFX = _bossExplFx,
            .TargetPoints = std::move(shootPoints),
            .Animator = &Animator,
            .Stats = Stats.get(),
            .Aim = &_aimSystem,
            .NeckMover = &_neckMover,
            .Kind = Type(),
            .Laser = _laserPresenter.Get(),
            .SkeletonAnimation = _skeletonAnimation.Get(),
        },
        *this);
    // Taken before the move, which leaves attaker null; AttackHandler is the owner from then on.
    _attaker = attaker.get();
    AttackHandler = std::move(attaker);
    if (Type() == EnemyType::ToiletBoss) _neckMover.Construct(*LifeState, *this);
    InitializeStats(LifeState.get(), &bar);
    _aimSystem.Construct(*_skeletonAnimation);
    AttackHandler->SetTarget(Searcher->Find());
    // Set last, so that no update works on half-built parts.
    _isConstructed = true;
}

void BossPresenter::OnFixedUpdate() {
    if (!_isConstructed || IsDead()) return;
    // A boss that saw no player as it came looks again, and does nothing else until it finds him.
    if (!_attaker->HasTarget()) {
        AttackHandler->SetTarget(Searcher->Find());
        return;
    }
    _attaker->Refresh();
}

// There is no test for death here, so the effector still gets its call after the boss has died.
void BossPresenter::OnLateUpdate() {
    if (_isConstructed) _enemyEffector.ChangeWeapon();
}

}  // namespace tarvelo::grimhold
