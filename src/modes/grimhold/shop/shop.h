#pragma once

#include <vector>

#include "engine/core/component.h"
#include "modes/grimhold/shop/shop_roles.h"

namespace tarvelo::engine {
class ParticleSystem;
}

namespace tarvelo::grimhold {

class IFireWeaponUpgrade;
class IShopEventHandler;

/// The HUD's side of the shop zones: it opens the rows of a zone walked into, the pedestal's pop-up and the floor
/// boards, and closes them all when any zone is left.
class Shop : public IShop {
public:
    static constexpr float Duration = 0.3F;

    void Describe(engine::Fields& fields);
    void Construct(shell::GrimholdZData& data, engine::Ref<engine::ParticleSystem> upgradeFX,
                   IShopEventHandler& shopEventHandler, IPopupMenu* popupMenu,
                   std::vector<IUnlockableFloorView*> unlockableFloorViews, IBackpackHandler& backpackHandler,
                   const std::vector<IFireWeaponUpgrade*>& fireWeaponUpgrades, engine::Component& owner);

    void OnClose() override;
    void OnAllyRecruit() override {}
    void OnWeaponUpgrade() override;
    void OnWeaponPedestalExit() override;
    void OnWeaponPedestalEnter(engine::GameObject& menuPlacement) override;
    void OnBaseUpgrade(shell::FloorType type) override;
    void OnPlayerStatsUpgrade(IStatsUpgrade& statsUpgrade) override;
    void OnDoorUpgrade(IStatsUpgrade& statsUpgrade, const std::string& guid) override;
    void OnAllyUpgrade() override {}

private:
    std::vector<IUnlockableFloorView*> _unlockableFloorViews;
    engine::Ref<engine::ParticleSystem> _upgradeFX;
    shell::WeaponsData* _weaponData = nullptr;
    IPopupMenu* _popupMenu = nullptr;
    IBackpackHandler* _backpackHandler = nullptr;
    IShopEventHandler* _shopEventHandler = nullptr;
    engine::Ref<engine::Component> _owner;
};

}  // namespace tarvelo::grimhold
