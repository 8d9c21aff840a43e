#pragma once

#include <string>
#include <utility>
#include <vector>

#include "modes/grimhold/scene/factory.h"
#include "modes/grimhold/shop/shop_roles.h"

namespace tarvelo::engine {
class Collider;
}

namespace tarvelo::grimhold {

class DoorPresenter;
class IStats;

/// A shop zone of the base: whoever with stats walks in opens its menu, and walking out closes every menu.
class ShopCollisionPresenter : public Entity<ShopsType> {
public:
    void Describe(engine::Fields& fields) override;
    virtual void Construct(IShop& shop);

    engine::Ref<engine::Collider> Collider() const { return _collider; }

protected:
    IShop* Shop = nullptr;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    virtual void OnOpenShop(IStats& stats) = 0;

private:
    engine::Ref<engine::Collider> _collider;
};

/// The player's own upgrades: speed and health.
class PlayerUpgradeShop : public ShopCollisionPresenter {
protected:
    void OnOpenShop(IStats& stats) override;
};

/// The carried firearms' upgrades.
class WeaponUpgradeShop : public ShopCollisionPresenter {
protected:
    void OnOpenShop(IStats& stats) override;
};

/// A door's upgrade zone, which opens that door's own row. The door's GUID names its place, the same in every base.
class DoorUpgradeShop : public ShopCollisionPresenter {
public:
    void Describe(engine::Fields& fields) override;
    /// The door's stats and its GUID, by which the row finds the door's record.
    std::pair<IStatsUpgrade*, std::string> GetStatsUpgrade() const;

protected:
    void OnOpenShop(IStats& stats) override;

private:
    engine::Ref<DoorPresenter> _doorPresenter;
};

/// The base's shop zones as the day flow switches them.
class ShopCollisionHandler : public IShopCollisionHandler {
public:
    void Construct(const std::vector<engine::Ref<ShopCollisionPresenter>>& zones) { UpdateList(zones); }
    /// Takes in each zone whose collider is a box trigger; the others stay on for good.
    void UpdateList(const std::vector<engine::Ref<ShopCollisionPresenter>>& zones);
    void Add(engine::Collider& collider);
    void Enable(bool value) override;
    const std::vector<engine::Ref<engine::Collider>>& Colliders() const { return _shopCollisions; }

private:
    std::vector<engine::Ref<engine::Collider>> _shopCollisions;
};

}  // namespace tarvelo::grimhold
