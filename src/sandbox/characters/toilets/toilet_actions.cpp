/*
 * Carries out the moves of a toilet's tree, one step per update. Each task works through the
 * movement or attacker of the toilet, and its status tells the tree whether to stay with it or go
 * on.
 */
#include "sandbox/characters/toilets/toilet_actions.h"

#include "sandbox/characters/materials/type_trigger.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr float ApproachDistance = 6;

}  // namespace

void SetToiletMovement::SetTarget(SharedEnemyCharacter nearbyObject) {
    // Without a target it heads for where it already stands.
    _movementPosition = (nearbyObject ? nearbyObject->Object() : Object()).Position();
}

TaskStatus SetToiletMovement::OnUpdate() {
    ToiletMovement& movement = SelfPresenter->Movement();
    movement.Move(_movementPosition);
    // At a distance of 6 it keeps running; at 5.9 it fails.
    return movement.DistanceTo(_movementPosition) < ApproachDistance ? TaskStatus::Failure : TaskStatus::Running;
}

TaskStatus SetPatrolMovement::OnUpdate() {
    ToiletMovement& movement = SelfPresenter->Movement();
    movement.SetPatrolSpeed();
    movement.Move(MovePosition);
    return movement.DistanceTo(MovePosition) < ArrivalDistance ? TaskStatus::Success : TaskStatus::Running;
}

TaskStatus MoveOptimalRange::OnUpdate() {
    ToiletMovement& movement = SelfPresenter->Movement();
    movement.SetFightMovementSpeed();

    const bool isBlocked = SelfPresenter->ObstacleDetector().HasObstacle(_optimalPosition);
    // At an obstacle it takes one step towards the first patrol point instead, and the task then
    // ends in success.
    movement.Move(isBlocked ? movement.FirstPoint() : _optimalPosition);
    if (!isBlocked && movement.DistanceTo(_optimalPosition) >= SetPatrolMovement::ArrivalDistance) {
        return TaskStatus::Running;
    }
    // Left set, the old hit would end the next attack at once.
    SelfPresenter->ResetHit();
    return TaskStatus::Success;
}

void SetToiletAttack::Describe(Fields& fields) {
    fields.Required("wait", _wait);
    fields.Optional("timeMultiplier", _timeMultiplier);
}

TaskStatus SetToiletAttack::OnUpdate() {
    if (!IsOfLivingCharacter(SelfPresenter->Target())) return TaskStatus::Failure;

    ToiletAttacker& attacker = SelfPresenter->Attacker();
    // An attack time of 2 and a multiplier of 1.5 make the wait 3.
    _wait->SetWaitTime(attacker.TotalAtackTime() * _timeMultiplier);
    attacker.TryAttack();
    return SelfPresenter->Hitted() ? TaskStatus::Success : TaskStatus::Running;
}

}  // namespace tarvelo::sandbox
