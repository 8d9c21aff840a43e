/*
 * Tracks the teaching levels that remain, by ID. `Construct` takes the snapshot's list, or a copy
 * of the default sequence if there is none, and each completed level then erases its ID from it.
 * The loader must be set before `LoadSave`, which may save at once.
 */
#include "sandbox/scene/progress/tutorial_system.h"

#include "engine/content/fields.h"
#include "sandbox/core/signal_bus.h"
#include "sandbox/scene/levels/level_config.h"
#include "sandbox/scene/progress/data_loader.h"

namespace tarvelo::sandbox {

using namespace engine;

void TutorialSystem::Describe(Fields& fields) { fields.Optional("defaultTutorialSequence", _defaultTutorialSequence); }

void TutorialSystem::Construct(DataLoader& dataLoader, SignalBus& signalBus) {
    _dataLoader = dataLoader;
    LoadSave(dataLoader.Snapshot().TutorialData.UncompletedTutorials);
    signalBus.CompletedLevel.Subscribe(this, &TutorialSystem::OnCompleteLevel);
}

void TutorialSystem::LoadSave(SharedList<int> uncompletedTutorials) {
    _uncompletedTutorials = std::move(uncompletedTutorials);
    // Only a null list gets the defaults. An empty one means that every tutorial is done, and it
    // is kept.
    if (_uncompletedTutorials) return;

    _uncompletedTutorials =
        std::make_shared<std::deque<int>>(_defaultTutorialSequence.begin(), _defaultTutorialSequence.end());

    // Or a snapshot written within the first second would have them all as done.
    Save();
}

void TutorialSystem::Save() const { _dataLoader->SaveTutorials(_uncompletedTutorials); }

void TutorialSystem::OnCompleteLevel(const CompleteLevelSignal& signal) {
    const auto found = std::ranges::find(*_uncompletedTutorials, signal.LevelConfig->ID);
    // ID 0 stays in the list: from 3, 0, 5, completing 5 leaves 3, 0, and completing 0 changes
    // nothing.
    if (found != _uncompletedTutorials->end() && *found != 0) _uncompletedTutorials->erase(found);
}

}  // namespace tarvelo::sandbox
