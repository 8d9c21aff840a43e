#pragma once

#include "engine/core/component.h"
#include "sandbox/scene/progress/snapshot.h"

namespace tarvelo::sandbox {

class DataLoader;
class SignalBus;
struct CompleteLevelSignal;

/// Keeps the list of the teaching levels that the player has yet to complete.
class TutorialSystem : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(DataLoader& dataLoader, SignalBus& signalBus);

    /// Without a list it starts from the default sequence.
    void LoadSave(SharedList<int> uncompletedTutorials);
    void Save() const;

private:
    void OnCompleteLevel(const CompleteLevelSignal& signal);

    std::vector<int> _defaultTutorialSequence;
    SharedList<int> _uncompletedTutorials;
    engine::Ref<DataLoader> _dataLoader;
};

}  // namespace tarvelo::sandbox
