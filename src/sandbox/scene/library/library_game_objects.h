#pragma once

#include "engine/core/component.h"
#include "sandbox/scene/library/character_data.h"
#include "sandbox/scene/library/weapon_data.h"

namespace tarvelo::sandbox {

/// A file of sandbox/library/. Each of its `items` is an entry, or the path of a file that holds one.
template <class Data>
struct CatalogueFile {
    std::vector<engine::Config<Data>> Items;

    void Describe(engine::Fields& fields);
};

/// The catalogue of everything that can be spawned.
class LibraryGameObjects : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Logs an error for each entry without a template.
    void Initialize() const;

    /// In the order in which the library shows them.
    const std::vector<engine::Config<BaseData>>& GetAllData() const { return _datas; }

    // Each looks in one list, and is empty when there is no such entry.
    engine::Config<UnsortedData> GetUnsortedDataById(std::string_view id) const;
    engine::Config<EnvironmentData> GetEnvironmentDataById(std::string_view id) const;
    engine::Config<CharacterData> GetCharacterDataById(std::string_view id) const;
    engine::Config<PickableWeaponData> GetWeaponDataById(std::string_view id) const;
    engine::Config<StaticWeaponData> GetStaticWeaponDataById(std::string_view id) const;
    engine::Config<VehicleData> GetVehicleDataById(std::string_view id) const;
    engine::Config<PickableWeaponData> GetSyrengesDataById(std::string_view id) const;
    engine::Config<ExplosiveData> GetExplosiveDataById(std::string_view id) const;
    engine::Config<WearableData> GetWearableDataById(std::string_view id) const;

    /// Any of the list, whether or not the library shows it yet.
    engine::Config<CharacterData> GetRandomCharacter() const;

private:
    template <class Data>
    using Files = std::vector<engine::Config<CatalogueFile<Data>>>;

    void OnCreate() override;

    template <class Data>
    void Collect(const Files<Data>& files);

    Files<CharacterData> _characterDatas;
    Files<PickableWeaponData> _weaponDatas;
    Files<EnvironmentData> _environmentDatas;
    Files<VehicleData> _vehicleDatas;
    Files<StaticWeaponData> _staticWeaponDatas;
    Files<PickableWeaponData> _syringesDatas;
    Files<ExplosiveData> _explosionDatas;
    Files<WearableData> _wearableDatas;
    Files<UnsortedData> _unsortedDatas;
    std::vector<engine::Config<BaseData>> _datas;
};

}  // namespace tarvelo::sandbox
