/*
 * Holds the catalogue in two forms: a list of files for each kind of entry, and one flat list of
 * them all as base entries. OnCreate builds the flat list from the files, so it is empty until
 * then. The lookups by id search the typed lists instead, which lets them return the full type of
 * an entry.
 */
#include "sandbox/scene/library/library_game_objects.h"

#include "engine/content/content_library.h"
#include "sandbox/core/enumerable.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

// Joins the items of the files in file order, then in their order within the file. The result is a
// new vector each time.
template <class Data>
std::vector<Config<Data>> EntriesOf(const std::vector<Config<CatalogueFile<Data>>>& files) {
    std::vector<Config<Data>> entries;
    for (const auto& file : files) entries.insert(entries.end(), file->Items.begin(), file->Items.end());
    return entries;
}

// A linear search over a freshly joined list, so it is better not called every frame. If an id
// occurs twice, the earlier entry wins.
template <class Data>
Config<Data> FindById(const std::vector<Config<CatalogueFile<Data>>>& files, std::string_view id) {
    for (const Config<Data>& entry : EntriesOf(files)) {
        if (entry->Id == id) return entry;
    }
    return {};
}

}  // namespace

template <class Data>
void CatalogueFile<Data>::Describe(Fields& fields) {
    fields.Required("items", Items);
}

void LibraryGameObjects::Describe(Fields& fields) {
    fields.Optional("characterDatas", _characterDatas);
    fields.Optional("weaponDatas", _weaponDatas);
    fields.Optional("environmentDatas", _environmentDatas);
    fields.Optional("vehicleDatas", _vehicleDatas);
    fields.Optional("staticWeaponDatas", _staticWeaponDatas);
    fields.Optional("syringesDatas", _syringesDatas);
    fields.Optional("explosionDatas", _explosionDatas);
    fields.Optional("wearableDatas", _wearableDatas);
    fields.Optional("unsortedDatas", _unsortedDatas);
}

// Entries are appended as base entries, so their own type is no longer visible in the flat list.
template <class Data>
void LibraryGameObjects::Collect(const Files<Data>& files) {
    std::ranges::copy(EntriesOf(files), std::back_inserter(_datas));
}

// The order of these calls is the order of the flat list. The window makes a category's page when
// it meets the first entry of it, so moving a line here also changes the order in which pages are
// made.
void LibraryGameObjects::OnCreate() {
    Collect(_characterDatas);
    Collect(_weaponDatas);
    Collect(_environmentDatas);
    Collect(_vehicleDatas);
    Collect(_staticWeaponDatas);
    Collect(_syringesDatas);
    Collect(_explosionDatas);
    Collect(_wearableDatas);
    Collect(_unsortedDatas);
}

// Only reports: an entry without a template stays in the catalogue and still gets its tile.
void LibraryGameObjects::Initialize() const {
    for (const Config<BaseData>& data : _datas) {
        if (!data->Template) LogError("{} has no template", data->Name);
    }
}

Config<UnsortedData> LibraryGameObjects::GetUnsortedDataById(std::string_view id) const {
    return FindById(_unsortedDatas, id);
}

Config<EnvironmentData> LibraryGameObjects::GetEnvironmentDataById(std::string_view id) const {
    return FindById(_environmentDatas, id);
}

Config<CharacterData> LibraryGameObjects::GetCharacterDataById(std::string_view id) const {
    return FindById(_characterDatas, id);
}

Config<PickableWeaponData> LibraryGameObjects::GetWeaponDataById(std::string_view id) const {
    return FindById(_weaponDatas, id);
}

Config<StaticWeaponData> LibraryGameObjects::GetStaticWeaponDataById(std::string_view id) const {
    return FindById(_staticWeaponDatas, id);
}

Config<VehicleData> LibraryGameObjects::GetVehicleDataById(std::string_view id) const {
    return FindById(_vehicleDatas, id);
}

// Syringes share their data type with weapons but have their own list, so GetWeaponDataById does
// not search them.
Config<PickableWeaponData> LibraryGameObjects::GetSyrengesDataById(std::string_view id) const {
    return FindById(_syringesDatas, id);
}

Config<ExplosiveData> LibraryGameObjects::GetExplosiveDataById(std::string_view id) const {
    return FindById(_explosionDatas, id);
}

Config<WearableData> LibraryGameObjects::GetWearableDataById(std::string_view id) const {
    return FindById(_wearableDatas, id);
}

Config<CharacterData> LibraryGameObjects::GetRandomCharacter() const {
    return EnumerableExtension::RandomOrDefault(EntriesOf(_characterDatas));
}

}  // namespace tarvelo::sandbox
