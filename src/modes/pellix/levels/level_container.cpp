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

template <class T>
std::vector<Ref<T>> GetComponentsInFirstGenChildren(const GameObject& parent) {
    std::vector<Ref<T>> found;
    for (const Ref<GameObject>& child : parent.Children()) {
        if (const Ref<T> component = child->GetComponent<T>()) found.push_back(component);
    }
    if (found.empty()) throw std::runtime_error(fmt::format("{} has no levels", parent.Path()));
    return found;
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
    switch (_gameMode) {
        case shell::GameMode::FreeROZov:
            return PlayEvent(shell::EventName::KillPlonkoTitan, *_eventLevelsContainer,
                             &shell::PellixData::EventLevelsCompleted);
        case shell::GameMode::ThrowKnifeEvent:
            return PlayEvent(shell::EventName::Knife, *_throwKnifeLevelsContainer,
                             &shell::PellixData::KnifeEventLevelCompleted);
        case shell::GameMode::GravityGun:
            return PlayEvent(shell::EventName::GravityGun, *_eventGravityLevelsContainer,
                             &shell::PellixData::GravityGunEventLevelCompleted);
        default:
            _levels = GetComponentsInFirstGenChildren<LevelService>(*_firstLevelsContainer);
            _loopingLevels = GetComponentsInFirstGenChildren<LevelService>(*_loopingLevelsContainer);
    }
}

void LevelContainer::PlayEvent(shell::EventName event, const GameObject& container, int shell::PellixData::*counter) {
    _event = event;
    _levels = GetComponentsInFirstGenChildren<LevelService>(container);
    _counter = counter;
}

bool LevelContainer::IsLastLevel() const { return _event && GetCurrentLevelNumber() >= std::ssize(_levels); }

LevelService& LevelContainer::GetCurrentLevel() {
    if (_event && GetLevelsCompleted() >= std::ssize(_levels)) _progressData.*_counter = 0;

    const std::size_t index = GetLevelsCompleted();
    if (index < _levels.size()) return *_levels[index];
    return *_loopingLevels.at((index - _levels.size()) % _loopingLevels.size());
}

void LevelContainer::AdvanceLevel() {
    ++(_progressData.*_counter);
    if (_event && GetLevelsCompleted() == std::ssize(_levels)) _eventRewardHandler->OnEventDone(*_event);
    _sessionProgressService->SetPellixData(_progressData);
}

}  // namespace tarvelo::pellix
