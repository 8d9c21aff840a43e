#include "modes/grimhold/allies/ally_tasks.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "modes/grimhold/allies/ally_presenter.h"
#include "modes/grimhold/allies/combat_drone_presenter.h"
#include "modes/grimhold/enemies/enemy_presenter.h"

namespace tarvelo::grimhold {

using namespace engine;

void SetAllyMovement::OnStart() { _targetDestination = Self<AllyPresenter>()->TargetPoint(); }

TaskStatus SetAllyMovement::OnUpdate() {
    const Ref<AllyPresenter> self = Self<AllyPresenter>();
    const Vec2 at = self->Object().Position();
    if (_targetDestination && !_reached && (_targetDestination->Position() - at).SquaredLength() > MinDistance) {
        self->AllyMovement().Move(_targetDestination->Position());
        return TaskStatus::Running;
    }
    self->AllyMovement().Move(at);
    if (!_reached) {
        if (const Ref<ShopCollisionPresenter> zone = self->CollisionPresenter(); zone && zone->Collider()) {
            zone->Collider()->SetEnabled(true);
        }
    }
    _reached = true;
    return TaskStatus::Failure;
}

TaskStatus SetAllyAttack::OnUpdate() {
    Self<AllyPresenter>()->BotAttack().AttackEntity();
    return TaskStatus::Failure;
}

TaskStatus GetNearbyEnemy::OnUpdate() {
    IEntity<EnemyType>* found = Self<AllyPresenter>()->NearEntitySearcher().Find();
    return dynamic_cast<EnemyPresenter*>(found) != nullptr ? TaskStatus::Success : TaskStatus::Failure;
}

TaskStatus SetCombatDroneMovement::OnUpdate() {
    const Ref<CombatDronePresenter> self = Self<CombatDronePresenter>();
    if (const Ref<GameObject> point = self->TargetPoint()) self->DroneMovement().Move(point->Position());
    return TaskStatus::Running;
}

TaskStatus SetDroneAttack::OnUpdate() {
    Self<CombatDronePresenter>()->BotAttack().AttackEntity();
    return TaskStatus::Success;
}

TaskStatus GetNearbyDronEnemy::OnUpdate() {
    IEntity<EnemyType>* found = Self<CombatDronePresenter>()->NearEntitySearcher().Find();
    return dynamic_cast<EnemyPresenter*>(found) != nullptr ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace tarvelo::grimhold
