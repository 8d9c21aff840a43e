/*
 * Turns saved progress into the one level of the scene. Construct stores its collaborators,
 * removes any level still held, creates the new one and then introduces it to the HUD and the
 * sling. A level that cannot be created stops the setup with an exception.
 */
#include "modes/zorpfling/levels/zorp_level_handler.h"

#include <stdexcept>

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "modes/zorpfling/levels/zorp_level_presenter.h"
#include "modes/zorpfling/scene/zorp_factory.h"
#include "modes/zorpfling/sling/slig_shot_container.h"
#include "shell/progress/session_progress_service.h"

namespace tarvelo::zorpfling {

using namespace engine;

void ZorpLevelHandler::Describe(Fields& fields) { fields.Required("levelsContainer", _levelsContainer); }

void ZorpLevelHandler::Construct(shell::SessionProgressService& progress, IHUDZorpflingPresenter& hud,
                                 IZorpFactory& factory, ISlingShotContainer& sling, ISoundMaster* soundMaster) {
    _hud = &hud;
    _zorpFactory = &factory;
    _sessionProgressService = &progress;
    if (soundMaster == nullptr) throw std::invalid_argument("soundMaster");
    _soundMaster = soundMaster;
    _currentNumber = progress.ZorpflingData().ZorpflingEventLevelCompleted;
    // The highest valid index, not a count: with 10 levels it is 9, so a save of 9 plays the last
    // level and a save of 10 starts again at 0.
    _maxCount = factory.MaxLevelsCount() - 1;
    Clear();
    CreateLevel();
    // InitLevel dereferences the level without a test, so an empty one must stop here.
    if (!_currentLevel) throw std::runtime_error("Level not founded");
    InitLevel(sling);
}

void ZorpLevelHandler::Clear() {
    if (!_currentLevel) return;
    Destroy(&_currentLevel->Object());
    _currentLevel = nullptr;
}

void ZorpLevelHandler::CreateLevel() {
    const int saved = _sessionProgressService->ZorpflingData().ZorpflingEventLevelCompleted;
    // Past the list, or below it in a damaged save, the player starts over.
    if (saved < 0 || saved > _maxCount) _currentNumber = 0;
    _currentLevel = _zorpFactory->Create(_currentNumber);
    if (!_currentLevel) return;
    _currentLevel->Object().SetParent(_levelsContainer);
    _currentLevel->Object().SetLocalPosition({});
}

void ZorpLevelHandler::InitLevel(ISlingShotContainer& sling) {
    _currentLevel->Object().SetLocalPosition({});
    const shell::ZorpflingData data = _sessionProgressService->ZorpflingData();
    // The level copies the data, so the address of a local is enough for this call.
    _currentLevel->Construct(_hud, &data, *_soundMaster);
    // Comes after the level's own Construct, since the sling starts bringing drones at once.
    sling.OnLevelLoaded(*_currentLevel);
}

}  // namespace tarvelo::zorpfling
