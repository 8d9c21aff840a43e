#pragma once

#include "engine/ai/standard_tasks.h"
#include "engine/ai/task.h"
#include "engine/ai/task_ref.h"
#include "modes/grimhold/enemies/bot_tasks.h"
#include "modes/grimhold/enemies/enemy_presenter.h"
#include "modes/grimhold/scene/factory.h"

namespace tarvelo::grimhold {

/// Walks the enemy to the player it has seen, or holds it where it stands.
class SetEnemyMovement : public BotTask<EnemyPresenter> {
public:
    void SetTarget(IEntity<shell::PlayerType>* entity) { _nearbyObject = entity; }

private:
    engine::TaskStatus OnUpdate() override;

    IEntity<shell::PlayerType>* _nearbyObject = nullptr;
};

/// Whether the player is within the enemy's sight; it becomes the target of walking and of swings.
class GetNearbyPlayer : public BotTask<EnemyPresenter, GetNearbyObject<PlayerPresenter, SharedPlayer>> {
public:
    void Describe(engine::Fields& fields) override { fields.Required("enemyMovementInput", EnemyMovementInput); }

private:
    engine::TaskStatus OnUpdate() override;

    engine::TaskRef<SetEnemyMovement> EnemyMovementInput;
};

/// Succeeds while the player is still far enough to walk on; `minDistance` is squared.
class GetMinDistancePlayer : public BotTask<EnemyPresenter, GetNearbyObject<PlayerPresenter, SharedPlayer>> {
public:
    void Describe(engine::Fields& fields) override { fields.Optional("minDistance", MinDistance); }

private:
    engine::TaskStatus OnUpdate() override;

    float MinDistance = 2.25F;
};

/// Whether the enemy is pressed against a door.
class GetNearbyDoor : public BotTask<EnemyPresenter, GetNearbyObject<DoorPresenter, SharedDoor>> {
    engine::TaskStatus OnUpdate() override;
};

/// Swings at the player; the wait after it is the enemy's pause between swings.
class SetEnemyAttack : public BotTask<EnemyPresenter> {
public:
    void Describe(engine::Fields& fields) override { fields.Required("wait", Wait); }
    void SetDelay(float delay) { Wait->SetWaitTime(delay); }

private:
    engine::TaskStatus OnUpdate() override;

    engine::TaskRef<engine::WaitTask> Wait;
};

/// Faces the door that the enemy is pressed against and hits it; without one it does nothing.
class SetDoorAttack : public BotTask<EnemyPresenter> {
    engine::TaskStatus OnUpdate() override;
};

}  // namespace tarvelo::grimhold
