#pragma once

#include "modes/tolvern/scene/interfaces.h"
#include "shell/toolkit/coroutine_host.h"
#include "shell/toolkit/typed_entity.h"

namespace tarvelo::tolvern {

class CompositeRootTolvern;

/// What the spawner knows of every enemy.
class BaseEnemyPresenter : public shell::CoroutineHost<shell::typed::Entity<TolvernEnemiesType>> {
public:
    /// Wires the enemy, which sets off at once.
    virtual void Construct(CompositeRootTolvern& compositeRoot);
    virtual void OnPlayerDie() {}
    virtual void OnPlayerRevive() {}

    bool IsDead() const { return _isDead; }

protected:
    engine::Ref<CompositeRootTolvern> CompositeRoot;
    engine::Ref<IPlayer> Player;
    bool _isDead = false;
};

}  // namespace tarvelo::tolvern
