#pragma once

#include "engine/core/component.h"

namespace tarvelo::shell {
class SessionProgressService;
}

namespace tarvelo::zorpfling {

class IHUDZorpflingPresenter;
class ISlingShotContainer;
class ISoundMaster;
class IZorpFactory;
class ZorpLevelPresenter;

/// Builds the level that the save asks for: one a scene, as the next one is played by loading the scene again.
class ZorpLevelHandler : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(shell::SessionProgressService& progress, IHUDZorpflingPresenter& hud, IZorpFactory& factory,
                   ISlingShotContainer& sling, ISoundMaster* soundMaster);

private:
    void Clear();
    void CreateLevel();
    void InitLevel(ISlingShotContainer& sling);

    engine::Ref<engine::GameObject> _levelsContainer;
    engine::Ref<ZorpLevelPresenter> _currentLevel;
    engine::Ref<shell::SessionProgressService> _sessionProgressService;
    IZorpFactory* _zorpFactory = nullptr;
    IHUDZorpflingPresenter* _hud = nullptr;
    ISoundMaster* _soundMaster = nullptr;
    int _currentNumber = 0;
    int _maxCount = 0;
};

}  // namespace tarvelo::zorpfling
