#include "sandbox/scene/library/library_game_objects.h"

#include "engine/content/content_library.h"
#include "sandbox/core/enumerable.h"

namespace tarvelo::sandbox {

using namespace engine;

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

template <class Data>
void LibraryGameObjects::Collect(const Files<Data>& files) {
    for (const auto& file : files) _datas.insert(_datas.end(), file->Items.begin(), file->Items.end());
}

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

void LibraryGameObjects::Initialize() const {
    for (const Config<BaseData>& data : _datas) {
        if (!data->Template) LogError("{} has no template", data->Name);
    }
}

Config<BaseData> LibraryGameObjects::GetDataById(ChooseType type, std::string_view id) const {
    const auto found =
        std::ranges::find_if(_datas, [=](Config<BaseData> data) { return data->Type == type && data->Id == id; });
    return found != _datas.end() ? *found : Config<BaseData>();
}

Config<BaseData> LibraryGameObjects::GetRandomCharacter() const {
    std::vector<Config<BaseData>> characters = _datas;
    std::erase_if(characters, [](Config<BaseData> data) { return data->Type != ChooseType::Unit; });
    return EnumerableExtension::RandomOrDefault(characters);
}

}  // namespace tarvelo::sandbox
