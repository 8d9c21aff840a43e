#pragma once

#include "engine/ai/task.h"

namespace tarvelo::drumfire {

class BossTank;
class EnemyTank;

/// Base of the tasks that drive the enemy's tank on whose tree they run.
template <class Base>
class EnemyTask : public Base {
protected:
    engine::Ref<EnemyTank> SharedEnemy;

private:
    void OnCreate() override { SharedEnemy = this->template Self<EnemyTank>(); }
};

/// Succeeds once it is the enemy's turn.
class WaitForTurn : public EnemyTask<engine::Task> {
    engine::TaskStatus OnUpdate() override;
};

/// Picks the player as the target.
class GetClosestPlayer : public EnemyTask<engine::Conditional> {
    engine::TaskStatus OnUpdate() override;
};

/// Waits until the tank stands on both probes, or for `StopWaitTime` seconds.
class WaitForGrounded : public EnemyTask<engine::Task> {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnStart() override { _time = _stopWaitTime; }
    engine::TaskStatus OnUpdate() override;

    float _time = 0;
    float _stopWaitTime = 2;
};

/// Drives toward the target while it is farther than `StopValue`.
class MoveToTarget : public EnemyTask<engine::Task> {
public:
    void Describe(engine::Fields& fields) override;

private:
    engine::TaskStatus OnUpdate() override;

    float _stopValue = 0;
};

/// Drives away from the target while it is farther than `StopValue`.
class MoveAwayFromTarget : public EnemyTask<engine::Task> {
public:
    void Describe(engine::Fields& fields) override;

private:
    engine::TaskStatus OnUpdate() override;

    float _stopValue = 0;
};

/// Wiggles back and forth for a moment.
class RandomMoving : public EnemyTask<engine::Task> {
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

    bool _isRanomMovementEnd = false;
};

/// Stops, and turns the barrel at the target.
class AimAtTarget : public EnemyTask<engine::Task> {
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

    bool _isAimingEnd = false;
};

class ShootTarget : public EnemyTask<engine::Task> {
    engine::TaskStatus OnUpdate() override;
};

/// Runs its one child only near the target with fuel left.
class CheckDistance : public EnemyTask<engine::Composite> {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

    float _minDistance = 10;
    engine::TaskStatus _executionStatus = engine::TaskStatus::Inactive;
};

/// Runs one of its children, drawn once a run, never the one of the last run twice.
class RandomNode : public engine::Composite {
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override;

    int _childIndex = 0;
    int _previousIndex = 0;
};

/// Does nothing.
class WaitTurn : public engine::Task {
    engine::TaskStatus OnUpdate() override { return engine::TaskStatus::Success; }
};

/// The boss rises, vanishes and comes down elsewhere.
class RandomTeleporting : public engine::Task {
    void OnCreate() override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

    engine::Ref<BossTank> SharedBoss;
    bool _isTeleported = false;
};

}  // namespace tarvelo::drumfire
