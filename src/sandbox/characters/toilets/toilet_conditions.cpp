/*
 * Conditions that read the toilet's presenter and write goals into its movement tasks.
 * GetToiletTarget stores what the searcher found in the presenter, and the patrol and range
 * conditions work from that stored target. GetMinDistanceToilet searches afresh instead.
 */
#include "sandbox/characters/toilets/toilet_conditions.h"

#include "sandbox/characters/materials/type_trigger.h"

namespace tarvelo::sandbox {

using namespace engine;

void GetToiletTarget::Describe(Fields& fields) { fields.Required("enemyMovementInput", EnemyMovementInput); }

TaskStatus GetToiletTarget::OnUpdate() {
    const SharedEnemyCharacter nearbyObject = SelfPresenter->NearEntitySearcher().Find();
    // The find is passed on even when it is null, so that the movement task, the attacker and the
    // presenter all hear that a target is lost.
    EnemyMovementInput->SetTarget(nearbyObject);
    SelfPresenter->Attacker().UpdateTarget(nearbyObject);
    SelfPresenter->SetTarget(nearbyObject);
    return nearbyObject ? TaskStatus::Success : TaskStatus::Failure;
}

void GetMinDistanceToilet::Describe(Fields& fields) { fields.Required("minDistance", MinDistance); }

TaskStatus GetMinDistanceToilet::OnUpdate() {
    const SharedEnemyCharacter target = SelfPresenter->NearEntitySearcher().Find();
    const bool isNear = target && SelfPresenter->Movement().DistanceTo(target->Object().Position()) < MinDistance;
    return isNear ? TaskStatus::Success : TaskStatus::Failure;
}

void GetPatrolPointToilet::Describe(Fields& fields) { fields.Required("setPatrolMovement", _setPatrolMovement); }

TaskStatus GetPatrolPointToilet::OnUpdate() {
    if (SelfPresenter->Target()) return TaskStatus::Failure;

    const ToiletMovement& movement = SelfPresenter->Movement();
    const auto isAt = [&](Vec2 point) { return movement.DistanceTo(point) < SetPatrolMovement::ArrivalDistance; };
    Vec2& goal = _setPatrolMovement->MovePosition;
    // With ends at 0 and 6, a toilet at 6 is sent to 0. Halfway back, at 3, the goal still equals
    // the first end and stays; on reaching 0 it becomes 6.
    if (isAt(movement.LastPoint())) {
        goal = movement.FirstPoint();
    } else if (isAt(movement.FirstPoint()) || goal != movement.FirstPoint()) {
        // A chase may have left it between the ends, with a goal that is neither of them.
        goal = movement.LastPoint();
    }
    return TaskStatus::Success;
}

void GetRangeDistanceToilet::Describe(Fields& fields) { fields.Required("moveOptimalRange", _moveOptimalRange); }

TaskStatus GetRangeDistanceToilet::OnUpdate() {
    // Success without a target leaves the old fighting position as it was.
    if (!SelfPresenter->Target()) return TaskStatus::Success;

    const ToiletMovement& movement = SelfPresenter->Movement();
    const Vec2 target = SelfPresenter->Target()->Object().Position();
    if (movement.DistanceTo(target) < SelfPresenter->Attacker().MinAttackDistance()) {
        // Facing right means the target is to the right, so beyond it is further right. With a
        // target at 10 and a move distance of 6 the goal is 16, or 4 when facing left.
        const float beyond = SelfPresenter->Flipper().FaceRight() ? 1 : -1;
        _moveOptimalRange->SetPosition(target + Vec2{beyond * movement.MoveDistance(), 0});
    }
    return TaskStatus::Success;
}

}  // namespace tarvelo::sandbox
