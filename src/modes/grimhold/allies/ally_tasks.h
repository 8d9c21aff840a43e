#pragma once

#include "engine/ai/task.h"
#include "engine/core/ref.h"
#include "modes/grimhold/allies/ally_presenter.h"
#include "modes/grimhold/allies/combat_drone_presenter.h"
#include "modes/grimhold/enemies/bot_tasks.h"

namespace tarvelo::engine {
class GameObject;
}

namespace tarvelo::grimhold {

/// Walks a recruit to its defence point, once; there it opens its zone, and from then on it fails and stands.
class SetAllyMovement : public BotTask<AllyPresenter> {
public:
    static constexpr float MinDistance = 0.6F;  // squared

private:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

    engine::Ref<engine::GameObject> _targetDestination;
    bool _reached = false;
};

/// Lets a recruit shoot what its box holds, or stop; it runs every tick and always fails.
class SetAllyAttack : public BotTask<AllyPresenter> {
    engine::TaskStatus OnUpdate() override;
};

/// Whether an ordinary enemy is within the recruit's sight; it becomes the target of its gun.
class GetNearbyEnemy : public BotTask<AllyPresenter, GetNearbyObject<EnemyPresenter, SharedEnemy>> {
    engine::TaskStatus OnUpdate() override;
};

/// Keeps the drone moving to its point beside the player; it never finishes.
class SetCombatDroneMovement : public BotTask<CombatDronePresenter> {
    engine::TaskStatus OnUpdate() override;
};

/// Lets the drone shoot at what its box holds, or hold fire; it always fails.
class SetDroneAttack : public BotTask<CombatDronePresenter> {
    engine::TaskStatus OnUpdate() override;
};

/// Whether an ordinary enemy is where the drone itself hangs; it becomes the target of its gun.
class GetNearbyDronEnemy : public BotTask<CombatDronePresenter, GetNearbyObject<EnemyPresenter, SharedEnemy>> {
    engine::TaskStatus OnUpdate() override;
};

}  // namespace tarvelo::grimhold
