/*
 * Two behaviour-tree steps for a boss: walk to its stand point until close enough, and trigger its
 * attack handler.
 */
#include "modes/grimhold/enemies/boss_tasks.h"

#include "engine/core/game_object.h"

namespace tarvelo::grimhold {

using namespace engine;

TaskStatus SetBossMovement::OnUpdate() {
    const Vec2 at = SelfPresenter->Object().Position();
    // Compared as squares: 0.7 away gives 0.49 and walks on, 0.6 gives 0.36 and has arrived.
    if (!_hasReached && (_position - at).SquaredLength() > MinDistance) {
        SelfPresenter->BotMovement().Move(_position);
        return TaskStatus::Running;
    }
    SelfPresenter->BotMovement().Move(at);
    _hasReached = true;
    return TaskStatus::Failure;
}

TaskStatus SetBossAttack::OnUpdate() {
    SelfPresenter->BotAttack().AttackEntity();
    return TaskStatus::Success;
}

}  // namespace tarvelo::grimhold
