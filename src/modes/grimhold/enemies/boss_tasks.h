#pragma once

#include "engine/ai/standard_tasks.h"
#include "engine/ai/task.h"
#include "engine/ai/task_ref.h"
#include "engine/core/math.h"
#include "modes/grimhold/enemies/boss_presenter.h"
#include "modes/grimhold/enemies/bot_tasks.h"

namespace tarvelo::grimhold {

/// Walks the boss to its stand point, once; from then on it fails, and holds the boss where it stands.
class SetBossMovement : public BotTask<BossPresenter> {
public:
    static constexpr float MinDistance = 0.4F;  // squared

    void SetTarget(engine::Vec2 position) { _position = position; }

private:
    engine::TaskStatus OnUpdate() override;

    engine::Vec2 _position;
    bool _hasReached = false;
};

/// Starts the boss's attack cycle, which ignores the call while one runs; the wait after it sets the rhythm.
class SetBossAttack : public BotTask<BossPresenter> {
public:
    void Describe(engine::Fields& fields) override { fields.Required("wait", Wait); }
    void SetDelay(float delay) { Wait->SetWaitTime(delay); }

private:
    engine::TaskStatus OnUpdate() override;

    engine::TaskRef<engine::WaitTask> Wait;
};

}  // namespace tarvelo::grimhold
