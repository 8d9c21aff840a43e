/*
 * Picks the level to play from the count of completed levels. Construct stores the mode;
 * Initialize then takes a copy of the progress, collects the levels and points _counter at the
 * count that belongs to the mode, so counting is the same code for each mode. GetLevel and
 * AdvanceLevel change the copy, and SaveData hands it back to the progress service.
 */
#include "modes/pellix/levels/level_container.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "modes/pellix/levels/level_service.h"
#include "services/unlocks/event_reward_handler.h"
#include "shell/progress/session_progress_service.h"

namespace tarvelo::pellix {

using namespace engine;

namespace {

// Looks one generation down, so components deeper inside a level are not taken for levels.
// Children without a T are skipped, and the order of the children becomes the order of play.
template <class T>
std::vector<Ref<T>> GetComponentsInFirstGenChildren(const GameObject& parent) {
    std::vector<Ref<T>> found;
    for (const Ref<GameObject>& child : parent.Children()) {
        if (const Ref<T> component = child->GetComponent<T>()) found.push_back(component);
    }
    return found;
}

void Deactivate(const std::vector<Ref<LevelService>>& levels) {
    for (const auto& level : levels) level->Object().SetActive(false);
}

}  // namespace

void LevelContainer::Describe(Fields& fields) {
    fields.Required("loopingLevelsContainer", _loopingLevelsContainer);
    fields.Required("firstLevelsContainer", _firstLevelsContainer);
    fields.Required("eventLevelsContainer", _eventLevelsContainer);
    fields.Required("eventGravityLevelsContainer", _eventGravityLevelsContainer);
    fields.Required("throwKnifeLevelsContainer", _throwKnifeLevelsContainer);
}

void LevelContainer::Construct(shell::SessionProgressService& progress, shell::GameMode mode,
                               services::EventRewardHandler& eventRewardHandler) {
    _sessionProgressService = progress;
    _gameMode = mode;
    _eventRewardHandler = eventRewardHandler;
}

void LevelContainer::Initialize() {
    _progressData = _sessionProgressService->PellixData();
    FetchLevels();
    // Any other mode keeps the defaults: LevelsCompleted as the counter, and no event. These cases
    // have to match those in EventLevels, since AdvanceLevel reads _event when that returns a set.
    if (_gameMode == shell::GameMode::FreeROZov) {
        _event = shell::EventName::KillPlonkoTitan;
        _counter = &shell::PellixData::EventLevelsCompleted;
    } else if (_gameMode == shell::GameMode::ThrowKnifeEvent) {
        _event = shell::EventName::Knife;
        _counter = &shell::PellixData::KnifeEventLevelCompleted;
    } else if (_gameMode == shell::GameMode::GravityGun) {
        _event = shell::EventName::GravityGun;
        _counter = &shell::PellixData::GravityGunEventLevelCompleted;
    }
}

void LevelContainer::FetchLevels() {
    _loopingLevels = GetComponentsInFirstGenChildren<LevelService>(*_loopingLevelsContainer);
    _firstLevels = GetComponentsInFirstGenChildren<LevelService>(*_firstLevelsContainer);
    _eventLevels = GetComponentsInFirstGenChildren<LevelService>(*_eventLevelsContainer);
    _eventGravityLevels = GetComponentsInFirstGenChildren<LevelService>(*_eventGravityLevelsContainer);
    _throwKnifeLevels = GetComponentsInFirstGenChildren<LevelService>(*_throwKnifeLevelsContainer);
}

void LevelContainer::DeactivateLevels() const {
    for (const Levels* levels :
         {&_loopingLevels, &_firstLevels, &_eventLevels, &_eventGravityLevels, &_throwKnifeLevels}) {
        Deactivate(*levels);
    }
}

const LevelContainer::Levels* LevelContainer::EventLevels() const {
    if (_gameMode == shell::GameMode::FreeROZov) return &_eventLevels;
    if (_gameMode == shell::GameMode::ThrowKnifeEvent) return &_throwKnifeLevels;
    if (_gameMode == shell::GameMode::GravityGun) return &_eventGravityLevels;
    return nullptr;
}

bool LevelContainer::IsLastLevel() const {
    const Levels* levels = EventLevels();
    // The current number counts from one: with 5 levels and 4 completed it is 5, so this is the
    // last. Outside an event the set is null and the answer is false.
    return levels && GetCurrentLevelNumber() >= std::ssize(*levels);
}

LevelService& LevelContainer::GetLevel(int levelIndex) {
    if (const Levels* levels = EventLevels()) {
        if (levels->empty()) throw std::runtime_error("the event has no levels");
        // An event of 5 levels with 5 completed starts over at index 0. The count is reset only in
        // the copy, and reaches the progress service with the next SaveData.
        if (levelIndex >= std::ssize(*levels)) {
            _progressData.*_counter = 0;
            levelIndex = 0;
        }
        return *(*levels)[levelIndex];
    }
    if (levelIndex < std::ssize(_firstLevels)) return *_firstLevels[levelIndex];
    if (_loopingLevels.empty()) throw std::runtime_error("there are no looping levels");
    // With 10 first levels and 4 looping ones, index 13 gives (13 - 10) % 4 = 3. The subtraction
    // is unsigned, and the check against the first levels keeps it from going below zero.
    return *_loopingLevels[(levelIndex - _firstLevels.size()) % _loopingLevels.size()];
}

void LevelContainer::AdvanceLevel() {
    ++(_progressData.*_counter);
    const Levels* levels = EventLevels();
    // Equality reports the event only on the step that reaches the size of its set, once per
    // round.
    if (levels && GetLevelsCompleted() == std::ssize(*levels)) _eventRewardHandler->OnEventDone(*_event);
    SaveData();
}

void LevelContainer::SaveData() const { _sessionProgressService->SetPellixData(_progressData); }

}  // namespace tarvelo::pellix
