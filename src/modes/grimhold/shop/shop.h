#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "modes/grimhold/shop/shop_roles.h"

namespace tarvelo::engine {
class ParticleSystem;
class Tween;
}  // namespace tarvelo::engine

namespace tarvelo::grimhold {

class AllyRecruitProduct;
class DoorUpgradeProduct;
class IAllySpawner;
class IFireWeaponUpgrade;
class IShopEventHandler;
class UpgradeView;
class WeaponUpgradeProduct;

/// The pedestal's pop-up, which grows where the pedestal says and shrinks away.
class PopupMenu : public engine::Component, public IPopupMenu {
public:
    static constexpr float Duration = 0.5F;

    void Describe(engine::Fields& fields) override;
    void Close() override;
    void Construct() override;
    void Open(engine::GameObject& menuPlacement) override;
    bool IsOpen() const { return _isOpen; }

private:
    engine::Ref<engine::GameObject> _position;
    engine::Ref<engine::Tween> _tween;
    bool _isOpen = false;
};

/// The HUD's panel of the two carried firearms, out of the way while a menu is open.
class ChoosedWeaponView : public engine::Component {
public:
    static constexpr float Duration = 0.5F;

    void Construct(shell::WeaponsData& data) { _data = &data; }
    /// Only once a second firearm is bought is there anything to show.
    void Show();
    void Hide();

private:
    shell::WeaponsData* _data = nullptr;
    engine::Ref<engine::Tween> _tween;
};

/// The HUD's side of the shop zones: it opens the rows of a zone walked into, the pedestal's pop-up and the floor
/// boards, and closes them all when any zone is left.
class Shop : public IShop {
public:
    static constexpr float Duration = 0.3F;

    void Describe(engine::Fields& fields);
    void Construct(shell::GrimholdZData& data, engine::Ref<engine::ParticleSystem> upgradeFX,
                   IShopEventHandler& shopEventHandler, IPopupMenu* popupMenu, IAllySpawner* allySpawner,
                   std::vector<IUnlockableFloorView*> unlockableFloorViews, IBackpackHandler& backpackHandler,
                   const std::vector<IFireWeaponUpgrade*>& fireWeaponUpgrades,
                   std::function<IFireWeaponUpgrade*()> droneGun, engine::Component& owner);

    void OnClose() override;
    void OnAllyRecruit() override;
    void OnWeaponUpgrade() override;
    void OnWeaponPedestalExit() override;
    void OnWeaponPedestalEnter(engine::GameObject& menuPlacement) override;
    void OnBaseUpgrade(shell::FloorType type) override;
    void OnPlayerStatsUpgrade(IStatsUpgrade& statsUpgrade) override;
    void OnDoorUpgrade(IStatsUpgrade& statsUpgrade, const std::string& guid) override;
    void OnAllyUpgrade() override;

    /// Refreshes every row, as a purchase may leave the wallet short for the others.
    void Update();
    const std::vector<engine::Ref<UpgradeView>>& UpgradeViews() const { return _upgradeViews; }
    const std::vector<engine::Ref<WeaponUpgradeProduct>>& WeaponUpgradeProducts() const {
        return _weaponUpgradeProducts;
    }

private:
    void OpenMenu(UpgradeView& product);
    void CloseMenu(UpgradeView& product);
    void HideChosenWeapons();

    std::vector<engine::Ref<UpgradeView>> _upgradeViews;
    std::vector<engine::Ref<WeaponUpgradeProduct>> _weaponUpgradeProducts;
    engine::Ref<AllyRecruitProduct> _allyRecruitsUpgradeProduct;
    engine::Ref<ChoosedWeaponView> _choosedWeaponView;
    std::vector<IUnlockableFloorView*> _unlockableFloorViews;
    engine::Ref<engine::ParticleSystem> _upgradeFX;
    shell::WeaponsData* _weaponData = nullptr;
    IPopupMenu* _popupMenu = nullptr;
    IBackpackHandler* _backpackHandler = nullptr;
    engine::Ref<engine::Component> _owner;
};

}  // namespace tarvelo::grimhold
