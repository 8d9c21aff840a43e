#include "modes/grimhold/allies/ally_tasks.h"

#include "engine/core/game_object.h"
#include "modes/grimhold/allies/combat_drone_presenter.h"
#include "modes/grimhold/enemies/enemy_presenter.h"

namespace tarvelo::grimhold {

using namespace engine;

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
