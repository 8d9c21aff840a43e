/*
 * Declares a base and its floors, with the bundle of services needed to set one up. A floor's
 * state lives in the floor itself and, through a pointer, in a saved record. BasePresenter holds
 * the door, shop zone and floor shop handlers by value and refers to the parts of the scene
 * through Ref. Construct has to run before the entrance queries reflect the saved game, since it
 * switches the floors on or off.
 */
#pragma once

#include <functional>
#include <vector>

#include "modes/grimhold/base/boss_shoot_point.h"
#include "modes/grimhold/base/floor_shops.h"
#include "modes/grimhold/doors/door_handler.h"
#include "modes/grimhold/scene/factory.h"
#include "modes/grimhold/shop/shop_collision.h"

namespace tarvelo::grimhold {

class EnemySpawnerPresenter;
class ICoinsCount;
class IAllySpawner;
class IEnemySpawner;
class IRopeHandler;
class IShopEventHandler;
class IUnlockableWeaponView;
class UnlockableWeaponShop;
class IWeaponHandler;

// Both answers for either side, while Default answers for neither.
enum class EntranceType { Default, Left, Right, Both };

// The narrow view of a base: entrances, doors and boss targets, with no way to construct it or
// reach its shops.
class IBasePresenter {
public:
    virtual ~IBasePresenter() = default;
    virtual bool HasLeftEntrance() const = 0;
    virtual bool HasRightEntrance() const = 0;
    virtual grimhold::IDoorHandler& DoorHandler() = 0;
    // The pointers still belong to the base, so a caller must not delete them or keep them beyond
    // it.
    virtual std::vector<IBossShootPoint*> BossShootPoints() const = 0;
};

/// One floor of a base: built, or waiting to be bought.
class BaseBuildingFloor : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(shell::FloorData& record);
    // Charges nothing itself, so the caller has to settle the price first. An empty callback is
    // allowed.
    void Activate(const std::function<void()>& onFloorBuildCallback);
    void UpdateData();

    bool Builded() const { return _builded; }
    EntranceType GetEntranceType() const { return _entranceType; }
    shell::FloorType Type() const { return _type; }

private:
    shell::FloorType _type = shell::FloorType::Default;
    EntranceType _entranceType = EntranceType::Default;
    // Not owned. Null until Construct, and UpdateData does nothing while it is null.
    shell::FloorData* _floorData = nullptr;
    bool _builded = false;
};

// The pointers are borrowed. Data has to be set, because BasePresenter::Construct reads it
// unchecked; a null in the others makes it skip the shops that need them.
struct BaseComponents {
    shell::GameMode GameMode = shell::GameMode::Default;
    IShop* Shop = nullptr;
    shell::GrimholdZData* Data = nullptr;
    ICoinsCount* CoinsCount = nullptr;
    IWeaponHandler* WeaponHandler = nullptr;
    IShopEventHandler* ShopEventHandler = nullptr;
    IUnlockableWeaponView* UnlockableWeaponView = nullptr;
    // Has to hold a board for the floor type of each floor shop, or setting up that shop throws.
    std::vector<IUnlockableFloorView*> UnlockableFloorsView;
};

/// A base: its floors, its entrances and the spawner of its enemies.
class BasePresenter : public Entity<BaseType>, public IBasePresenter {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(const BaseComponents& components,
                   const std::function<void(IAllySpawner*, IEnemySpawner*, IRopeHandler*)>& onConstruct);

    bool HasLeftEntrance() const override { return CheckEntrances(EntranceType::Left); }
    bool HasRightEntrance() const override { return CheckEntrances(EntranceType::Right); }
    grimhold::IDoorHandler& DoorHandler() override { return _doorHandler; }
    std::vector<IBossShootPoint*> BossShootPoints() const override;
    const std::vector<engine::Ref<BaseBuildingFloor>>& Floors() const { return _baseBuildingFloors; }
    grimhold::ShopCollisionHandler& ShopCollisionHandler() { return _collisionHandler; }
    const std::vector<engine::Ref<ShopCollisionPresenter>>& Shops() const { return _shopCollisionPresenters; }
    const std::vector<engine::Ref<BaseUpgradeShop>>& FloorShops() const { return _baseUpgradeShops; }
    engine::Ref<UnlockableWeaponShop> WeaponShop() const { return _unlockableWeaponShop; }

private:
    bool CheckEntrances(EntranceType side) const;

    grimhold::DoorHandler _doorHandler;
    grimhold::ShopCollisionHandler _collisionHandler;
    std::vector<engine::Ref<ShopCollisionPresenter>> _shopCollisionPresenters;
    std::vector<engine::Ref<BaseUpgradeShop>> _baseUpgradeShops;
    FloorBuildingShopsHandler _floorBuildingShopsHandler;
    engine::Ref<UnlockableWeaponShop> _unlockableWeaponShop;
    std::vector<engine::Ref<BaseBuildingFloor>> _baseBuildingFloors;
    std::vector<engine::Ref<BossShootPoint>> _bossShootPoints;
    engine::Ref<engine::GameObject> _navMesh;
};

}  // namespace tarvelo::grimhold
