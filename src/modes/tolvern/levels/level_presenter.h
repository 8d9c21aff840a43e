#pragma once

#include "engine/content/config.h"
#include "engine/core/component.h"
#include "modes/tolvern/levels/enemy_spawner.h"
#include "modes/tolvern/levels/level_config.h"
#include "shell/toolkit/coroutine_host.h"

namespace tarvelo::tolvern {

class CompositeRootTolvern;

/// One level: its waves, its throwables, and the spawner that plays them. Its routines end with it.
class LevelPresenter : public shell::CoroutineHost<> {
public:
    void Describe(engine::Fields& fields) override;

    void Construct(ITolvernHUD& hud, const IFactory& factory, CompositeRootTolvern& compositeRoot);
    void OnAllWavesEnd();

    EnemySpawner& Spawn() { return _spawn; }
    const LevelConfig& Config() const { return *_levelConfig; }

private:
    engine::Config<LevelConfig> _levelConfig;
    EnemySpawner _spawn;
    engine::Ref<ITolvernHUD> _hud;
    engine::Ref<IPlayer> _player;
    bool _gameIsEnd = false;
};

}  // namespace tarvelo::tolvern
