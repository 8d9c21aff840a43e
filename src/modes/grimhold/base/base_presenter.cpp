/*
 * Sets up a spawned base from its saved record and answers questions about its entrances and boss
 * targets. BasePresenter::Construct gives each floor its record, then hands the doors, shop zones,
 * floor shops and weapon shop what they need, and ends by passing the ally, enemy and rope parts
 * to the caller. Floors come before floor shops because a shop asks its floor whether it is built.
 * On load a written record overrules the floor; when the floor is built, it writes its state back.
 */
#include "modes/grimhold/base/base_presenter.h"

#include "engine/core/game_object.h"
#include "modes/grimhold/allies/ally_presenter.h"
#include "modes/grimhold/enemies/enemy_spawner_presenter.h"
#include "modes/grimhold/ropes/rope_presenter.h"
#include "modes/grimhold/shop/unlockable_weapon_shop.h"

namespace tarvelo::grimhold {

using namespace engine;

void BaseBuildingFloor::Describe(Fields& fields) {
    fields.Optional("type", _type);
    fields.Optional("entranceType", _entranceType);
    fields.Optional("builded", _builded);
}

void BaseBuildingFloor::Construct(shell::FloorData& record) {
    _floorData = &record;
    // A record whose type is still Default counts as unwritten and takes the floor's own values. A
    // written one overrules them, so a floor bought earlier comes back built.
    if (record.FloorType != shell::FloorType::Default) {
        _type = record.FloorType;
        _builded = record.Builded;
    } else {
        record.FloorType = _type;
        record.Builded = _builded;
    }
    Object().SetActive(_builded);
}

void BaseBuildingFloor::Activate(const std::function<void()>& onFloorBuildCallback) {
    Object().SetActive(true);
    _builded = true;
    // The callback already sees the floor active and built; a floor shop uses it to hide itself
    // and show the next board. The record is written after it returns.
    if (onFloorBuildCallback) onFloorBuildCallback();
    UpdateData();
}

void BaseBuildingFloor::UpdateData() {
    // A floor that was never constructed has no record to write to.
    if (_floorData == nullptr) return;
    _floorData->FloorType = _type;
    _floorData->Builded = _builded;
}

std::vector<IBossShootPoint*> BasePresenter::BossShootPoints() const {
    std::vector<IBossShootPoint*> points;
    for (const Ref<BossShootPoint>& point : _bossShootPoints) points.push_back(point.Get());
    return points;
}

void BasePresenter::Describe(Fields& fields) {
    Entity::Describe(fields);
    fields.Required("baseBuildingFloors", _baseBuildingFloors);
    fields.Optional("doorHandler", _doorHandler);
    fields.Optional("bossShootPoints", _bossShootPoints);
    fields.Optional("navMesh", _navMesh);
    fields.Optional("shopCollisionPresenters", _shopCollisionPresenters);
    fields.Optional("baseUpgradeShops", _baseUpgradeShops);
    fields.Optional("unlockableWeaponShop", _unlockableWeaponShop);
}

void BasePresenter::Construct(const BaseComponents& components,
                              const std::function<void(IAllySpawner*, IEnemySpawner*, IRopeHandler*)>& onConstruct) {
    shell::GrimholdZBaseData& data = *components.Data->BaseData;
    // A record written for a base with fewer floors gets fresh records for the rest.
    while (data.FloorDatas.size() < _baseBuildingFloors.size()) data.FloorDatas.emplace_back();
    // Records beyond the last floor stay untouched. Each floor keeps a pointer to its record, so
    // the data has to outlive the floors' use of it.
    for (std::size_t i = 0; i < _baseBuildingFloors.size(); ++i) _baseBuildingFloors[i]->Construct(*data.FloorDatas[i]);
    _doorHandler.Construct(components.Data->DoorsData);
    if (components.Shop != nullptr) {
        for (const Ref<ShopCollisionPresenter>& zone : _shopCollisionPresenters) zone->Construct(*components.Shop);
    }
    _collisionHandler.UpdateList(_shopCollisionPresenters);
    // Without both of these the floor shops stay uninitialised, and BaseUpgradeShop::OnOpenShop
    // then returns without charging anything.
    if (components.ShopEventHandler != nullptr && components.CoinsCount != nullptr) {
        _floorBuildingShopsHandler.Construct(_baseUpgradeShops, components.UnlockableFloorsView,
                                             *components.ShopEventHandler, *components.CoinsCount, data);
    }
    if (_unlockableWeaponShop && components.Shop != nullptr && components.WeaponHandler != nullptr &&
        components.UnlockableWeaponView != nullptr && components.ShopEventHandler != nullptr) {
        _unlockableWeaponShop->Construct(components.GameMode, *components.Data, *components.Shop,
                                         *components.WeaponHandler, *components.UnlockableWeaponView,
                                         *components.ShopEventHandler);
    }
    if (_navMesh) _navMesh->SetActive(true);
    const auto spawner = Object().GetComponentInChildren<EnemySpawnerPresenter>();
    // The ropes are the base's own, never a child's.
    const auto ropes = Object().GetComponent<RopeHandler>();
    const auto allies = Object().GetComponentInChildren<AlliesSpawnerPresenter>();
    if (onConstruct) onConstruct(allies.Get(), spawner.Get(), ropes.Get());
}

// Counts active floors only, and Construct leaves unbuilt ones inactive. With a built Left floor
// and an unbuilt Right one, Left gives true and Right gives false until the right floor is bought.
bool BasePresenter::CheckEntrances(EntranceType side) const {
    for (const Ref<BaseBuildingFloor>& floor : _baseBuildingFloors) {
        if (!floor->Object().IsActive()) continue;
        if (floor->GetEntranceType() == side || floor->GetEntranceType() == EntranceType::Both) return true;
    }
    return false;
}

}  // namespace tarvelo::grimhold
