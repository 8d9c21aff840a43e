#pragma once

#include "modes/tolvern/enemies/enemy_movement.h"
#include "modes/tolvern/enemies/walking_enemy_presenter.h"

namespace tarvelo::tolvern {

class EnemyAttacker;

/// A walker or a flyer: it comes on until it is near the figure, and then strikes again and again.
class EnemyPresenter : public WalkingEnemyPresenter<EnemyMovement, EnemyAttacker> {
private:
    void OnTargetReached() override { AttackOnReachedPlayer(); }
};

}  // namespace tarvelo::tolvern
