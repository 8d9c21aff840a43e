#pragma once

#include "engine/core/component.h"

namespace tarvelo::shell {
class SessionProgressService;
}

namespace tarvelo::tolvern {

class CompositeRootTolvern;
class EnemySpawner;
class IFactory;
class ITolvernHUD;
class LevelPresenter;

/// Builds the level that the save says is next, or the first when there is no such level.
class LevelsHandler : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Construct(CompositeRootTolvern& compositeRoot, ITolvernHUD& hud, const IFactory& factory);
    /// Builds the level again from the start.
    void LoadLevel();

    EnemySpawner& Spawn() const;
    engine::Ref<LevelPresenter> CurrentLevel() const { return _currentLevel; }
    int CurrentNumber() const { return _currentNumber; }

private:
    void CreateLevel(int number);

    engine::Ref<engine::GameObject> _levelsContainer;
    engine::Ref<LevelPresenter> _currentLevel;
    engine::Ref<CompositeRootTolvern> _compositeRoot;
    shell::SessionProgressService* _sessionProgressService = nullptr;
    const IFactory* _factory = nullptr;
    engine::Ref<ITolvernHUD> _hud;
    int _currentNumber = 0;
    int _maxCount = 0;
};

}  // namespace tarvelo::tolvern
