/*
 * Behaviour-tree steps that drive recruits and drones through their presenter's movement, attack
 * handler and searcher. The attack steps report Failure whatever happened, the drone's movement
 * stays Running, and the search steps hand what they found to the attack handler before they
 * report.
 */
#include "modes/grimhold/allies/ally_tasks.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "modes/grimhold/enemies/enemy_presenter.h"

namespace tarvelo::grimhold {

using namespace engine;

void SetAllyMovement::OnStart() { _targetDestination = SelfPresenter->TargetPoint(); }

TaskStatus SetAllyMovement::OnUpdate() {
    const Vec2 at = SelfPresenter->Object().Position();
    // The distance is compared squared: 0.8 away gives 0.64 and walks on, 0.7 gives 0.49 and has
    // arrived. Without a target point the recruit counts as arrived at once.
    if (_targetDestination && !_reached && (_targetDestination->Position() - at).SquaredLength() > MinDistance) {
        SelfPresenter->AllyMovement().Move(_targetDestination->Position());
        return TaskStatus::Running;
    }
    // Making its own position the destination ends the walk.
    SelfPresenter->AllyMovement().Move(at);
    if (!_reached) {
        if (const Ref<ShopCollisionPresenter> zone = SelfPresenter->CollisionPresenter(); zone && zone->Collider()) {
            zone->Collider()->SetEnabled(true);
        }
    }
    // Never cleared here, so a recruit later pushed off its point does not walk back, and the zone
    // is opened once.
    _reached = true;
    return TaskStatus::Failure;
}

TaskStatus SetAllyAttack::OnUpdate() {
    SelfPresenter->BotAttack().AttackEntity();
    return TaskStatus::Failure;
}

TaskStatus GetNearbyEnemy::OnUpdate() {
    IEntity<EnemyType>* found = SelfPresenter->NearEntitySearcher().Find();
    SelfPresenter->BotAttack().SetTarget(found);
    return AsNearby(found) ? TaskStatus::Success : TaskStatus::Inactive;
}

TaskStatus SetCombatDroneMovement::OnUpdate() {
    if (const Ref<GameObject> point = SelfPresenter->TargetPoint())
        SelfPresenter->DroneMovement().Move(point->Position());
    return TaskStatus::Running;
}

TaskStatus SetDroneAttack::OnUpdate() {
    SelfPresenter->BotAttack().AttackEntity();
    return TaskStatus::Failure;
}

TaskStatus GetNearbyDronEnemy::OnUpdate() {
    IEntity<EnemyType>* found = SelfPresenter->NearEntitySearcher().Find();
    SelfPresenter->BotAttack().SetTarget(found);
    return AsNearby(found) ? TaskStatus::Success : TaskStatus::Inactive;
}

}  // namespace tarvelo::grimhold
