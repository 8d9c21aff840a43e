#pragma once

#include <optional>
#include <span>

#include "engine/core/event.h"
#include "sandbox/scene/library/base_data.h"
#include "sandbox/scene/progress/snapshot.h"

namespace tarvelo::sandbox {

class DataLoader;

/// What it takes to unlock an item: a level, or an amount of a currency.
struct LockedObjectConfig {
    engine::Config<BaseData> Data;
    ParamType ConditionParam = ParamType::None;
    int ConditionValue = 0;
};

/// Which items are open from the start, and which are locked.
struct ObjectAccessData {
    std::vector<engine::Config<BaseData>> UnlockedObjects;
    std::vector<LockedObjectConfig> LockedObjects;

    /// Sorts the entries by whether they name a condition.
    static ObjectAccessData Of(std::span<const engine::Config<BaseData>> catalogue);
};

/// Knows which library items are open to the player. What the snapshot says holds over the catalogue.
class ObjectAccess : public engine::Component {
public:
    engine::Event<> OnInitialized;

    void Construct(DataLoader& dataLoader, ObjectAccessData accessData);
    bool Initialized() const { return _objectDatas != nullptr; }
    void Save() const;

    bool IsUnlocked(std::string_view id) const;
    void UnlockObject(const BaseData& data);
    std::optional<LockedObjectConfig> GetLockedConfig(engine::Config<BaseData> data) const;

    /// What reaching that level unlocks.
    std::vector<engine::Config<BaseData>> GetObjectForLevel(int level) const;

private:
    ObjectData* FindRecord(std::string_view id) const;
    void AddIfMissing(const BaseData& data, bool isUnlocked);

    ObjectAccessData _objectAccessData;
    SharedList<ObjectData> _objectDatas;
    engine::Ref<DataLoader> _dataLoader;
};

}  // namespace tarvelo::sandbox
