/*
 * Lets the behaviour tree drive the enemy tank, each task turning a call on the tank into a
 * status. Short tasks ask or act within one tick. Long ones start a routine on the tank in
 * OnStart, plus a watcher on the tree that raises a flag in the task, and OnUpdate polls that
 * flag. The target must have been picked before the tasks that move, aim or measure the distance.
 */
#include "modes/drumfire/enemies/tank_tasks.h"

#include "engine/ai/behaviour_tree.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "modes/drumfire/enemies/boss_tank.h"
#include "modes/drumfire/enemies/enemy_tank.h"
#include "modes/drumfire/tanks/tank.h"

namespace tarvelo::drumfire {

using namespace engine;

namespace {

// Writes through a pointer to a member of the task, so the task must outlive this routine.
Routine Watch(Ref<Coroutine> routine, bool* isOver) {
    *isOver = false;
    co_await Finished(routine);
    *isOver = true;
}

}  // namespace

TaskStatus WaitForTurn::OnUpdate() {
    return SharedEnemy->Tank().IsItsTurn() ? TaskStatus::Success : TaskStatus::Running;
}

// The search also stores the target inside the enemy, where the later tasks find it.
TaskStatus GetClosestPlayer::OnUpdate() {
    return SharedEnemy->GetTarget() ? TaskStatus::Success : TaskStatus::Inactive;
}

void WaitForGrounded::Describe(Fields& fields) { fields.Optional("StopWaitTime", _stopWaitTime); }

TaskStatus WaitForGrounded::OnUpdate() {
    _time -= Time().Delta();
    // Running out of time is a success too, so a tank that never settles cannot hold up the tree.
    if (_time <= 0) {
        LogInfo("Time`s up");
        return TaskStatus::Success;
    }
    return SharedEnemy->Tank().IsFullGrounded() ? TaskStatus::Success : TaskStatus::Running;
}

void MoveToTarget::Describe(Fields& fields) { fields.Optional("StopValue", _stopValue); }

TaskStatus MoveToTarget::OnUpdate() {
    // Success covers arrival as well as no fuel, no ground contact and no target.
    return SharedEnemy->MoveToTarget(_stopValue) ? TaskStatus::Running : TaskStatus::Success;
}

void MoveAwayFromTarget::Describe(Fields& fields) { fields.Optional("StopValue", _stopValue); }

TaskStatus MoveAwayFromTarget::OnUpdate() {
    return SharedEnemy->MoveAwayFromTarget(_stopValue) ? TaskStatus::Running : TaskStatus::Success;
}

void RandomMoving::OnStart() {
    _isRanomMovementEnd = false;
    const Ref<Coroutine> wiggle = SharedEnemy->StartCoroutine(SharedEnemy->RandomMoving(EnemyTank::WiggleSegments));
    Tree().StartCoroutine(Watch(wiggle, &_isRanomMovementEnd));
}

TaskStatus RandomMoving::OnUpdate() { return _isRanomMovementEnd ? TaskStatus::Success : TaskStatus::Running; }

void AimAtTarget::OnStart() {
    _isAimingEnd = false;
    // Driving leaves its last direction in the input, so it is cleared before the barrel starts to
    // turn.
    SharedEnemy->Stop();
    const Ref<Coroutine> aiming = SharedEnemy->StartCoroutine(SharedEnemy->Aiming());
    Tree().StartCoroutine(Watch(aiming, &_isAimingEnd));
}

TaskStatus AimAtTarget::OnUpdate() { return _isAimingEnd ? TaskStatus::Success : TaskStatus::Running; }

TaskStatus ShootTarget::OnUpdate() {
    SharedEnemy->Shoot();
    return TaskStatus::Success;
}

void CheckDistance::Describe(Fields& fields) { fields.Optional("MinDistance", _minDistance); }

void CheckDistance::OnStart() {
    const bool isFar = SharedEnemy->GetDistanceToTarget() > _minDistance;
    // Decided once per run, so a child that has begun goes on even if the distance changes. With a
    // minimum of 10, a target at 12 units skips the child and one at 8 runs it, given fuel.
    _executionStatus = isFar || SharedEnemy->Tank().Fuel().Current <= 0 ? TaskStatus::Success : TaskStatus::Inactive;
}

TaskStatus CheckDistance::OnUpdate() {
    if (_executionStatus == TaskStatus::Success) return TaskStatus::Success;
    // A child that fails still counts as a success here.
    return Child(0).Tick() == TaskStatus::Running ? TaskStatus::Running : TaskStatus::Success;
}

void RandomNode::OnStart() {
    const int count = ChildCount();
    int index = Random().Integer(0, count);
    // A draw equal to the last child moves on to the next and wraps at the end: with three
    // children, a repeated 2 becomes 3 and then 0. A single child is simply run again.
    if (index == _previousIndex) ++index;
    if (index >= count) index = 0;
    _childIndex = index;
    _previousIndex = index;
}

TaskStatus RandomNode::OnUpdate() {
    return Child(_childIndex).Tick() == TaskStatus::Running ? TaskStatus::Running : TaskStatus::Success;
}

// The previous index is kept, since the next draw is compared with it.
void RandomNode::OnEnd() { _childIndex = 0; }

// Needs a tree that sits on a boss, as it looks for that type and not for the common enemy.
void RandomTeleporting::OnCreate() { SharedBoss = Self<BossTank>(); }

void RandomTeleporting::OnStart() {
    _isTeleported = false;
    const Ref<Coroutine> teleport = SharedBoss->StartCoroutine(SharedBoss->Teleporting());
    Tree().StartCoroutine(Watch(teleport, &_isTeleported));
}

TaskStatus RandomTeleporting::OnUpdate() { return _isTeleported ? TaskStatus::Success : TaskStatus::Running; }

}  // namespace tarvelo::drumfire
