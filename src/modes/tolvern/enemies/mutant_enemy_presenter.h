#pragma once

#include <functional>

#include "engine/content/object_pool.h"
#include "modes/tolvern/enemies/enemy_animator.h"
#include "modes/tolvern/enemies/enemy_attacker.h"
#include "modes/tolvern/enemies/enemy_health.h"
#include "modes/tolvern/enemies/enemy_movement.h"
#include "modes/tolvern/enemies/walking_enemy_presenter.h"

namespace tarvelo::engine {
class Collider;
class ParticleSystem;
class Tween;
}  // namespace tarvelo::engine

namespace tarvelo::shell {
class BlinkHandler;
}

namespace tarvelo::tolvern {

/// The mutant's shot, a child of the mutant that flies on until it meets the figure.
class MutantBullet : public shell::CoroutineHost<> {
public:
    void Describe(engine::Fields& fields) override;
    void Launch(float damage);

private:
    void OnTriggerEnter(engine::Collider& other) override;
    engine::Routine Flight();

    engine::ObjectPool _decal;  // the splash, which goes back by itself
    engine::Vec2 _direction{-1, 0};
    float _speed = 10;
    engine::Ref<engine::Coroutine> _current;
    engine::Vec2 _origPosition;
    float _damage = 0;
};

/// Stops far off and walks no more.
class MutantEnemyMovement : public EnemyMovementBase {
public:
    MutantEnemyMovement() : EnemyMovementBase(1.5F, 10) {}

    void Describe(engine::Fields& fields);
    void StartMove() override;
    void OnTargetReached();
    bool IsMoving() const { return _isMoving; }

private:
    engine::Routine Walking(engine::Vec2 target, float threshold, engine::Vec2 direction);

    engine::Vec2 _directionForward{-1, 0};
    engine::Vec2 _directionBack{1, 0};
    float _firstDistanceForAttack = 50;  // squared
    float _nextStepMoveDistance = 10;
    bool _hasReady = false;
    bool _isMoving = false;
};

/// Shoots from where it stands, once an attack cycle and a rest.
class MutantAttack : public EnemyAttacker {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(EnemyAnimator& animator, IPlayer& player, shell::ICoroutine& coroutine) override;
    void StartOnceAttack() override;
    void StopAttack() override;

private:
    engine::Routine Shooting();

    engine::Ref<MutantBullet> _mutantBullet;
    engine::Ref<engine::ParticleSystem> _shoot;
    float _damage = 1;
    float _delayAfterShoot = 1;  // seconds of real time
    engine::Ref<engine::Coroutine> _current;
};

/// The mutant: it stops far off and shoots from where it stands.
class MutantEnemyPresenter : public WalkingEnemyPresenter<MutantEnemyMovement, MutantAttack> {
private:
    void OnTargetReached() override { AttackOnMyWay(); }
};

}  // namespace tarvelo::tolvern
