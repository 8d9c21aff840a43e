#pragma once

#include <string>

#include "shell/progress/grimhold_data.h"

namespace tarvelo::engine {
class GameObject;
}

namespace tarvelo::grimhold {

class IStatsUpgrade;

/// The kinds of the base's shop zones.
enum class ShopsType {
    Default,
    DoorUpgrade,
    BaseUpgrade,
    AllyUpgrade,
    WeaponUpgrade,
    AllyRecruiting,
    UnlockableWeapon,
    PlayerStatsUpgrade,
};

/// The HUD's side of the shop zones: a zone entered opens its menu, any zone left closes them all.
class IShop {
public:
    virtual ~IShop() = default;
    virtual void OnClose() = 0;
    virtual void OnAllyRecruit() = 0;
    virtual void OnWeaponUpgrade() = 0;
    virtual void OnWeaponPedestalExit() = 0;
    virtual void OnWeaponPedestalEnter(engine::GameObject& menuPlacement) = 0;
    virtual void OnBaseUpgrade(shell::FloorType type) = 0;
    virtual void OnPlayerStatsUpgrade(IStatsUpgrade& statsUpgrade) = 0;
    virtual void OnDoorUpgrade(IStatsUpgrade& statsUpgrade, const std::string& guid) = 0;
    virtual void OnAllyUpgrade() = 0;
};

/// The backpack's button, barred during a fight and while a shop's rows are open.
class IBackpackHandler {
public:
    virtual ~IBackpackHandler() = default;
    virtual void LockButton() = 0;
    virtual void UnlockButton() = 0;
};

/// The zones' switch: off in a fight, on after it.
class IShopCollisionHandler {
public:
    virtual ~IShopCollisionHandler() = default;
    virtual void Enable(bool value) = 0;
};

/// The pedestal's pop-up in the world.
class IPopupMenu {
public:
    virtual ~IPopupMenu() = default;
    virtual void Close() = 0;
    virtual void Construct() = 0;
    virtual void Open(engine::GameObject& menuPlacement) = 0;
};

/// A floor's price board in the world.
class IUnlockableFloorView {
public:
    virtual ~IUnlockableFloorView() = default;
    virtual shell::FloorType FloorType() const = 0;
    virtual void UpdateView(int totalPrice, int remainingPrice) = 0;
    virtual void Activate(bool isActive) = 0;
    virtual void Move(engine::GameObject& point) = 0;
};

}  // namespace tarvelo::grimhold
