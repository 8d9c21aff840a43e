#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/content/template.h"
#include "modes/grimhold/aim/aim_system.h"
#include "modes/grimhold/base/boss_shoot_point.h"
#include "modes/grimhold/enemies/bot_presenter.h"
#include "modes/grimhold/enemies/enemy_movement.h"
#include "modes/grimhold/enemies/enemy_presenter.h"

namespace tarvelo::engine {
class BoneFollower;
class ParticleSystem;
class RigidBody;
}  // namespace tarvelo::engine

namespace tarvelo::grimhold {

class LaserPresenter;
class ProjectilePresenter;

/// How a boss throws: what, and when in its cycle.
struct BossAttackConfig {
    engine::Template<ProjectilePresenter> Template;
    float StartLaunch = 2.2F;  // from the start of the attack clip to the shot
    float WaitIdle = 1.133F;   // from the shot back to idle

    void Describe(engine::Fields& fields);
};

/// The neck of a boss that stretches toward the floor it fires at.
class BossNeckMover {
public:
    void Describe(engine::Fields& fields);
    void Construct(const grimhold::LifeState& enemyLifeState, engine::Component& host);
    void Move(const engine::GameObject& aimPoint, bool isFirstFloor);
    void ResetNeck(std::function<void()> onComplete);
    bool IsOverriding() const;

private:
    void SetOverride(bool isOverriding);

    engine::Ref<engine::BoneFollower> _movableBone;
    engine::Vec2 _positionOffset;
    float _moveTime = 0.5F;
    float _downOffset = 1.55F;
    float _upOffset = 3;
    const grimhold::LifeState* _enemyLifeState = nullptr;
    engine::Component* _host = nullptr;
    engine::Vec2 _defaulNeckPosition;
};

/// A boss's cycle of wind-up, shot and rest at the floor nearest the player.
class BossAttaker : public BotAttackHandler<shell::PlayerType> {
public:
    struct Parts {
        engine::Ref<engine::GameObject> ShootPoint;
        const BossAttackConfig* SecondConfig = nullptr;
        float Damage = 0;
        engine::Ref<engine::ParticleSystem> ShootFX;
        std::vector<IBossShootPoint*> TargetPoints;
        IEnemyAnimator* Animator = nullptr;
        const IStatsValue* Stats = nullptr;
        grimhold::AimSystem* Aim = nullptr;
        BossNeckMover* NeckMover = nullptr;
        EnemyType Kind = EnemyType::Boss;
        LaserPresenter* Laser = nullptr;
        engine::Animator* SkeletonAnimation = nullptr;
    };

    static constexpr float Rest = 2;  // after the return to idle, before the next cycle may start

    BossAttaker(const Parts& parts, shell::ICoroutine& coroutine);

    void AttackEntity() override;
    /// While the target may still move, the point follows the player; called every physics step.
    void Refresh();

    bool CanFind() const { return _canFind; }
    bool HasTarget() const { return Target != nullptr; }
    bool IsAttacking() const { return static_cast<bool>(_current); }
    engine::Vec2 TargetPoint() const { return _targetPoint; }
    bool IsFirstFloorAttack() const { return _isFirstFloorAttack; }

private:
    engine::Vec2 GetTargetPoint();
    engine::Routine Cycle();
    bool IsTargetAlive() const;
    void Launch();

    Parts _parts;
    const BossAttackConfig* _secondConfig;
    std::vector<IBossShootPoint*> _targetPoints;  // the floors' points, one of which each cycle aims at
    engine::Ref<engine::Coroutine> _current;
    engine::Vec2 _targetPoint;
    engine::Vec2 _lastPosition;
    float _waitIdle;
    float _startLaunch;
    bool _canFind = true;
    bool _isFirstFloorAttack = false;
};

/// A boss: walks to its stand point and attacks the floor nearest the player, over and over.
class BossPresenter : public BotPresenter<EnemyType, shell::PlayerType> {
public:
    BossPresenter();
    ~BossPresenter() override;

    void Describe(engine::Fields& fields) override;
    void Construct(const engine::GameObject& standPoint, std::vector<IBossShootPoint*> shootPoints,
                   engine::Ref<engine::GameObject> barPosition, IBar& bar,
                   std::function<void(const EnemyDeadData&)> onDead);

    IBotMovement& BotMovement() { return _movement; }
    const BossAttaker& Attaker() const { return *_attaker; }
    const CharacterAnimator& GetAnimator() const { return Animator; }

private:
    using BotPresenter::Construct;
    void OnFixedUpdate() override;
    void OnLateUpdate() override;

    engine::Ref<engine::RigidBody> _rigidbody;
    CoinsType _coinsType = CoinsType::Gold;
    AimSystem _aimSystem;
    engine::Ref<engine::GameObject> _shootPoint;
    EnemyMovement _movement;
    BossNeckMover _neckMover;
    engine::Ref<engine::ParticleSystem> _bossExplFx;
    EnemyEffector _enemyEffector;
    engine::Config<BossAttackConfig> _attackConfig;
    engine::Ref<LaserPresenter> _laserPresenter;
    engine::Ref<engine::Animator> _skeletonAnimation;

    BossAttaker* _attaker = nullptr;
    EnemyDeadData _enemyDeadData;
    bool _isConstructed = false;
};

}  // namespace tarvelo::grimhold
