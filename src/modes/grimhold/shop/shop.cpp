#include "modes/grimhold/shop/shop.h"

#include "engine/core/game_object.h"

namespace tarvelo::grimhold {

using namespace engine;

void Shop::Describe(Fields& /*fields*/) {}

void Shop::Construct(shell::GrimholdZData& data, Ref<ParticleSystem> upgradeFX, IShopEventHandler& shopEventHandler,
                     IPopupMenu* popupMenu, std::vector<IUnlockableFloorView*> unlockableFloorViews,
                     IBackpackHandler& backpackHandler, const std::vector<IFireWeaponUpgrade*>& /*fireWeaponUpgrades*/,
                     Component& owner) {
    _weaponData = &*data.WeaponsData;
    _upgradeFX = std::move(upgradeFX);
    _shopEventHandler = &shopEventHandler;
    _popupMenu = popupMenu;
    _unlockableFloorViews = std::move(unlockableFloorViews);
    _backpackHandler = &backpackHandler;
    _owner = owner;
    if (_popupMenu != nullptr) _popupMenu->Construct();
}

void Shop::OnClose() {
    if (_popupMenu != nullptr) _popupMenu->Close();
    _backpackHandler->UnlockButton();
}

void Shop::OnWeaponUpgrade() {}

void Shop::OnWeaponPedestalExit() {
    if (_popupMenu != nullptr) _popupMenu->Close();
}

void Shop::OnWeaponPedestalEnter(GameObject& menuPlacement) {
    if (_popupMenu != nullptr) _popupMenu->Open(menuPlacement);
}

void Shop::OnBaseUpgrade(shell::FloorType type) {
    for (IUnlockableFloorView* view : _unlockableFloorViews) {
        auto* component = dynamic_cast<Component*>(view);
        if (view->FloorType() != type || component == nullptr || !component->IsActiveAndEnabled()) continue;
        view->Activate(false);
        return;
    }
}

void Shop::OnPlayerStatsUpgrade(IStatsUpgrade& /*statsUpgrade*/) {}

void Shop::OnDoorUpgrade(IStatsUpgrade& /*statsUpgrade*/, const std::string& /*guid*/) {}

}  // namespace tarvelo::grimhold
