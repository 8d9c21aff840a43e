#pragma once

#include "engine/ai/task.h"

namespace tarvelo::grimhold {

/// Keeps the drone moving to its point beside the player; it never finishes.
class SetCombatDroneMovement : public engine::Task {
    engine::TaskStatus OnUpdate() override;
};

/// Lets the drone shoot at what its box holds, or hold fire.
class SetDroneAttack : public engine::Task {
    engine::TaskStatus OnUpdate() override;
};

/// Whether an ordinary enemy is where the drone itself hangs.
class GetNearbyDronEnemy : public engine::Conditional {
    engine::TaskStatus OnUpdate() override;
};

}  // namespace tarvelo::grimhold
