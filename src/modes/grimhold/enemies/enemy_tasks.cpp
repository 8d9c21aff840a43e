#include "modes/grimhold/enemies/enemy_tasks.h"

#include "engine/core/game_object.h"
#include "modes/grimhold/enemies/enemy_presenter.h"
#include "shell/toolkit/distance.h"

namespace tarvelo::grimhold {

using namespace engine;

TaskStatus SetEnemyMovement::OnUpdate() {
    const Ref<EnemyPresenter> self = Self<EnemyPresenter>();
    const Vec2 destination =
        _nearbyObject != nullptr ? _nearbyObject->Transform().Position() : self->Object().Position();
    self->BotMovement().Move(destination);
    return TaskStatus::Success;
}

TaskStatus GetNearbyPlayer::OnUpdate() {
    const Ref<EnemyPresenter> self = Self<EnemyPresenter>();
    IEntity<shell::PlayerType>* player = self->NearEntitySearcher().Find();
    EnemyMovementInput->SetTarget(player);
    self->BotAttack().SetTarget(player);
    return player != nullptr ? TaskStatus::Success : TaskStatus::Failure;
}

TaskStatus GetMinDistancePlayer::OnUpdate() {
    const Ref<EnemyPresenter> self = Self<EnemyPresenter>();
    IEntity<shell::PlayerType>* player = self->NearEntitySearcher().Find();
    if (player == nullptr) return TaskStatus::Success;
    const Vec2 offset = player->Transform().Position() - self->Object().Position();
    return offset.SquaredLength() >= MinDistance ? TaskStatus::Success : TaskStatus::Failure;
}

TaskStatus GetNearbyDoor::OnUpdate() {
    return Self<EnemyPresenter>()->CollisionHandler().Door() != nullptr ? TaskStatus::Success : TaskStatus::Failure;
}

TaskStatus SetEnemyAttack::OnUpdate() {
    Self<EnemyPresenter>()->BotAttack().AttackEntity();
    return TaskStatus::Success;
}

TaskStatus SetDoorAttack::OnUpdate() {
    const Ref<EnemyPresenter> self = Self<EnemyPresenter>();
    IEntity<PropsType>* door = self->CollisionHandler().Door();
    if (door == nullptr) return TaskStatus::Success;
    const float velocity = door->Transform().Position().X < self->Object().Position().X ? -1.0F : 1.0F;
    self->CharacterFlipper().Flip(velocity, self->Object(), {});
    self->BotAttack().AttackProp();
    return TaskStatus::Success;
}

}  // namespace tarvelo::grimhold
