/*
 * Picks the level from the saved counter, builds it through the factory and hands out its spawner.
 * Construct reads the counter once; LoadLevel can then run again and rebuilds the same number
 * without another look at the save. Spawn needs a level in place, which LoadLevel ensures by
 * throwing when none was made.
 */
#include "modes/tolvern/levels/levels_handler.h"

#include <stdexcept>

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "modes/tolvern/levels/level_presenter.h"
#include "modes/tolvern/scene/composite_root_tolvern.h"
#include "shell/boot/composite_master.h"
#include "shell/progress/minigame_data.h"
#include "shell/progress/session_progress_service.h"

namespace tarvelo::tolvern {

using namespace engine;

void LevelsHandler::Describe(Fields& fields) { fields.Required("levelsContainer", _levelsContainer); }

void LevelsHandler::Construct(CompositeRootTolvern& compositeRoot, ITolvernHUD& hud, const IFactory& factory) {
    _compositeRoot = compositeRoot;
    _hud = hud;
    _factory = &factory;
    _sessionProgressService = &compositeRoot.CompositeMaster().SessionProgressService();
    _currentNumber = _sessionProgressService->TolvernData().TolvernEventLevelCompleted;
    // The last valid index: 5 levels give 4, so a saved 5 falls back to 0 in LoadLevel.
    _maxCount = _factory->MaxLevelsCount() - 1;
    LoadLevel();
}

void LevelsHandler::LoadLevel() {
    // The old level goes at once, before its successor is made, so the two do not run together.
    if (_currentLevel) Objects().DestroyNow(_currentLevel->Object());

    // A damaged save may hold a negative index, which is as much out of the list as one past its end.
    if (_currentNumber < 0 || _currentNumber > _maxCount) _currentNumber = 0;
    CreateLevel(_currentNumber);
    if (!_currentLevel) throw std::runtime_error("Level not founded");
}

void LevelsHandler::CreateLevel(int number) {
    _currentLevel = _factory->Create(number);
    if (!_currentLevel) return;
    _currentLevel->Object().SetParent(_levelsContainer, Keep::LocalPose);
    _currentLevel->Object().SetLocalPosition({});
    // Comes last because it starts the spawner; by then the level stands in its container.
    _currentLevel->Construct(*_hud, *_factory, *_compositeRoot);
}

EnemySpawner& LevelsHandler::Spawn() const { return _currentLevel->Spawn(); }

}  // namespace tarvelo::tolvern
