#pragma once

#include "engine/ai/task.h"
#include "engine/core/ref.h"

namespace tarvelo::grimhold {

class AllyPresenter;
class BossPresenter;
class CombatDronePresenter;
class DoorPresenter;
class EnemyPresenter;
class PlayerPresenter;

/// A variable of a tree that holds one presenter: the tree's own unit, or what it looks for. It is made from the
/// presenter that it holds.
template <class TPresenter>
using Shared = engine::Ref<TPresenter>;

using SharedPlayer = Shared<PlayerPresenter>;
using SharedEnemy = Shared<EnemyPresenter>;
using SharedBoss = Shared<BossPresenter>;
using SharedAlly = Shared<AllyPresenter>;
using SharedCombatDrone = Shared<CombatDronePresenter>;
using SharedDoor = Shared<DoorPresenter>;

/// Base of the tasks that drive the unit of their tree, which they reach through `SelfPresenter` from the tree's
/// first tick on.
template <class TPresenter, class TBase = engine::Task>
class BotTask : public TBase {
protected:
    Shared<TPresenter> SelfPresenter;

private:
    void OnCreate() override { SelfPresenter = this->template Self<TPresenter>(); }
};

/// Base of the conditionals that look about their unit for a `TObject`, which a tree holds as a `TShared`.
template <class TObject, class TShared>
class GetNearbyObject : public engine::Conditional {
protected:
    /// What a search found, if it is the kind looked for; an empty variable if it is another kind or nothing.
    template <class TFound>
    static TShared AsNearby(TFound* found) {
        return dynamic_cast<TObject*>(found);
    }
};

}  // namespace tarvelo::grimhold
