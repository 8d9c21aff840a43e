#pragma once

#include "engine/core/component.h"
#include "sandbox/scene/progress/snapshot.h"

namespace tarvelo::sandbox {

/// Reads the snapshot from the stored preferences once, and writes it only when told to.
/// One that is damaged, or from another version of the game, is deleted.
class DataLoader : public engine::Tracked {
public:
    static constexpr std::string_view KEY = "snapshot";

    DataLoader() { Load(); }

    /// Leaves the one in memory alone.
    static void DeleteSave();

    const sandbox::Snapshot& Snapshot() const { return _snapshot; }
    void Load();
    void LoadData(sandbox::Snapshot snapshot) { _snapshot = std::move(snapshot); }
    void Save();

    // These only hand a service's list to the snapshot in memory.
    void SaveLevelData(SharedList<LevelData> levels) { _snapshot.LevelDataList.Levels = std::move(levels); }
    void SaveGameParam(SharedList<GameParam> params) { _snapshot.GameParamData.GameParams = std::move(params); }
    void SaveObjectsData(SharedList<ObjectData> objects) { _snapshot.ObjectData.Data = std::move(objects); }
    void SaveTutorials(SharedList<int> tutorials) {
        _snapshot.TutorialData.UncompletedTutorials = std::move(tutorials);
    }

private:
    sandbox::Snapshot _snapshot;
};

/// Offers a button the action `ClearData`, which deletes the stored snapshot.
class DataInterlayer : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    static void ClearData() { DataLoader::DeleteSave(); }
};

}  // namespace tarvelo::sandbox
