#include "modes/grimhold/enemies/boss_tasks.h"

#include "engine/core/game_object.h"
#include "modes/grimhold/enemies/boss_presenter.h"

namespace tarvelo::grimhold {

using namespace engine;

TaskStatus SetBossMovement::OnUpdate() {
    const Ref<BossPresenter> self = Self<BossPresenter>();
    const Vec2 at = self->Object().Position();
    if (!_hasReached && (_position - at).SquaredLength() > MinDistance) {
        self->BotMovement().Move(_position);
        return TaskStatus::Running;
    }
    self->BotMovement().Move(at);
    _hasReached = true;
    return TaskStatus::Failure;
}

TaskStatus SetBossAttack::OnUpdate() {
    Self<BossPresenter>()->BotAttack().AttackEntity();
    return TaskStatus::Success;
}

}  // namespace tarvelo::grimhold
