/*
 * Leaf steps of an enemy's behaviour tree, each of which finishes within one update.
 * GetNearbyPlayer passes the player it finds to SetEnemyMovement and to the attack handler, so it
 * has to run before either acts on that target. The door tasks instead ask the collision handler
 * at each update.
 */
#include "modes/grimhold/enemies/enemy_tasks.h"

#include "engine/core/game_object.h"
#include "shell/toolkit/distance.h"

namespace tarvelo::grimhold {

using namespace engine;

TaskStatus SetEnemyMovement::OnUpdate() {
    const Vec2 destination =
        _nearbyObject != nullptr ? _nearbyObject->Transform().Position() : SelfPresenter->Object().Position();
    SelfPresenter->BotMovement().Move(destination);
    return TaskStatus::Success;
}

TaskStatus GetNearbyPlayer::OnUpdate() {
    IEntity<shell::PlayerType>* player = SelfPresenter->NearEntitySearcher().Find();
    // The result is passed on even when it is null, which drops a player who has gone out of
    // sight.
    EnemyMovementInput->SetTarget(player);
    SelfPresenter->BotAttack().SetTarget(player);
    return player != nullptr ? TaskStatus::Success : TaskStatus::Failure;
}

TaskStatus GetMinDistancePlayer::OnUpdate() {
    IEntity<shell::PlayerType>* player = SelfPresenter->NearEntitySearcher().Find();
    if (player == nullptr) return TaskStatus::Success;
    const Vec2 offset = player->Transform().Position() - SelfPresenter->Object().Position();
    // Comparing squares avoids a root: at the default 2.25 the limit is 1.5 units, so an offset of
    // (1, 1) gives 2 and fails, while (2, 0) gives 4 and succeeds.
    return offset.SquaredLength() >= MinDistance ? TaskStatus::Success : TaskStatus::Failure;
}

TaskStatus GetNearbyDoor::OnUpdate() {
    return SelfPresenter->CollisionHandler().Door() != nullptr ? TaskStatus::Success : TaskStatus::Failure;
}

TaskStatus SetEnemyAttack::OnUpdate() {
    SelfPresenter->BotAttack().AttackEntity();
    return TaskStatus::Success;
}

TaskStatus SetDoorAttack::OnUpdate() {
    IEntity<PropsType>* door = SelfPresenter->CollisionHandler().Door();
    if (door == nullptr) return TaskStatus::Success;
    const float velocity = door->Transform().Position().X < SelfPresenter->Object().Position().X ? -1.0F : 1.0F;
    SelfPresenter->CharacterFlipper().Flip(velocity, SelfPresenter->Object(), {});
    SelfPresenter->BotAttack().AttackProp();
    return TaskStatus::Success;
}

}  // namespace tarvelo::grimhold
