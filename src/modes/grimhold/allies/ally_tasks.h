#pragma once

#include "engine/ai/task.h"
#include "engine/core/ref.h"

namespace tarvelo::engine {
class GameObject;
}

namespace tarvelo::grimhold {

/// Walks a recruit to its defence point, once; there it opens its zone, and from then on it fails and stands.
class SetAllyMovement : public engine::Task {
public:
    static constexpr float MinDistance = 0.6F;  // squared

private:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

    engine::Ref<engine::GameObject> _targetDestination;
    bool _reached = false;
};

/// Lets a recruit shoot what its box holds, or stop; it runs every tick and always fails.
class SetAllyAttack : public engine::Task {
    engine::TaskStatus OnUpdate() override;
};

/// Whether an ordinary enemy is within the recruit's sight.
class GetNearbyEnemy : public engine::Conditional {
    engine::TaskStatus OnUpdate() override;
};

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
