/*
 * Decides which library items are open by merging the catalogue with the saved records. `Of`
 * splits the catalogue by condition, then `Construct` takes the snapshot's list and appends a
 * record for each item that it lacks. Queries and unlocks work on that shared list, and `Save`
 * hands it back to the loader. `Construct` has to run first, since a lookup dereferences the list.
 */
#include "sandbox/scene/progress/object_access.h"

#include "sandbox/scene/progress/data_loader.h"

namespace tarvelo::sandbox {

using namespace engine;

ObjectAccessData ObjectAccessData::Of(std::span<const Config<BaseData>> catalogue) {
    ObjectAccessData access;
    for (const Config<BaseData>& data : catalogue) {
        if (data->ConditionParam == ParamType::None) {
            access.UnlockedObjects.push_back(data);
        } else {
            access.LockedObjects.push_back({data, data->ConditionParam, data->ConditionValue});
        }
    }
    return access;
}

void ObjectAccess::Construct(DataLoader& dataLoader, ObjectAccessData accessData) {
    _dataLoader = dataLoader;
    _objectAccessData = std::move(accessData);
    _objectDatas = dataLoader.Snapshot().ObjectData.Data;
    for (const LockedObjectConfig& locked : _objectAccessData.LockedObjects) AddIfMissing(*locked.Data, false);
    for (const Config<BaseData>& data : _objectAccessData.UnlockedObjects) AddIfMissing(*data, true);
    OnInitialized();
}

void ObjectAccess::Save() const { _dataLoader->SaveObjectsData(_objectDatas); }

bool ObjectAccess::IsUnlocked(std::string_view id) const {
    const ObjectData* record = FindRecord(id);
    return record != nullptr && record->Unlocked;
}

// Changes the shared record in place; an id without a record is ignored.
void ObjectAccess::UnlockObject(const BaseData& data) {
    if (ObjectData* record = FindRecord(data.Id)) record->Unlocked = true;
}

std::optional<LockedObjectConfig> ObjectAccess::GetLockedConfig(Config<BaseData> data) const {
    const auto found = std::ranges::find(_objectAccessData.LockedObjects, data, &LockedObjectConfig::Data);
    return found != _objectAccessData.LockedObjects.end() ? std::optional(*found) : std::nullopt;
}

// The match is exact: an item for level 5 is returned for 5 and not for 6, so a jump over several
// levels needs a call for each.
std::vector<Config<BaseData>> ObjectAccess::GetObjectForLevel(int level) const {
    std::vector<Config<BaseData>> found;
    for (const LockedObjectConfig& locked : _objectAccessData.LockedObjects) {
        if (locked.ConditionParam == ParamType::Level && locked.ConditionValue == level) found.push_back(locked.Data);
    }
    return found;
}

ObjectData* ObjectAccess::FindRecord(std::string_view id) const {
    const auto found = std::ranges::find(*_objectDatas, id, &ObjectData::ID);
    return found != _objectDatas->end() ? &*found : nullptr;
}

// The first record for an id wins. A saved unlock therefore survives a catalogue that locks the
// item, and a repeated id adds nothing.
void ObjectAccess::AddIfMissing(const BaseData& data, bool isUnlocked) {
    if (FindRecord(data.Id) == nullptr) _objectDatas->push_back({data.Id, isUnlocked});
}

}  // namespace tarvelo::sandbox
