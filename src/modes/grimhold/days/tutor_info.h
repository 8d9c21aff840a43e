#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace tarvelo::grimhold {

class BaseUpgradeShop;
class DoorPresenter;
class ShopCollisionPresenter;

/// What the tutorial asks of the day flow and of a door: has it begun, and has it come to the point.
class ITutorInfo {
public:
    virtual ~ITutorInfo() = default;
    virtual bool IsPredicatedStarted() const = 0;
    virtual bool IsPredicatedReached() const = 0;
};

/// The doors of the base that stands.
class IDoorEntities {
public:
    virtual ~IDoorEntities() = default;
    virtual const std::vector<engine::Ref<DoorPresenter>>& Doors() const = 0;
};

/// The shop zones of the base that stands, and its floors' zones.
class IShopEntities {
public:
    virtual ~IShopEntities() = default;
    virtual const std::vector<engine::Ref<ShopCollisionPresenter>>& Shops() const = 0;
    virtual const std::vector<engine::Ref<BaseUpgradeShop>>& BuildShops() const = 0;
};

}  // namespace tarvelo::grimhold
