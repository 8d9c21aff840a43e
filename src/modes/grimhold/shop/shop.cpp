/*
 * Carries shop events over to the HUD: a menu handler typically hides the panel of carried
 * firearms, picks the rows that fit, grows them in and fills them. Rows are found by their dynamic
 * type in one shared list, weapon rows by weapon type in a second. OnClose shrinks the rows of
 * both lists, closes the pop-up and frees the backpack button. Construct must run before the
 * handlers, which use the weapon data and the owner's tweens that it stores.
 */
#include "modes/grimhold/shop/shop.h"

#include <algorithm>

#include "engine/animation/tweens.h"
#include "engine/core/game_object.h"
#include "modes/grimhold/shop/upgrade_products.h"
#include "modes/grimhold/weapons/fire_weapon_presenter.h"

namespace tarvelo::grimhold {

using namespace engine;

namespace {

/// Shrinks the object away, and with `thenHide` switches it off at the end.
Ref<Tween> ShrinkAway(const Component& owner, Ref<GameObject> object, float seconds, bool thenHide) {
    Tween& tween = owner.Tweens().Scale(object, 0, seconds);
    if (thenHide) {
        tween.OnComplete([object] {
            // The object may be destroyed before the tween ends, so the reference is tested again
            // here.
            if (object) object->SetActive(false);
        });
    }
    return tween;
}

}  // namespace

void PopupMenu::Describe(Fields& fields) { fields.Optional("position", _position); }

// Starts at scale 0, so the first Open grows the pop-up from nothing.
void PopupMenu::Construct() { Object().SetLocalScale({0, 0}); }

// The position is taken once, at opening; the pop-up doesn't follow a placement that moves later.
// The flag changes at once, not when the tween ends, so IsOpen is already true while the pop-up is
// still growing.
void PopupMenu::Open(GameObject& menuPlacement) {
    _isOpen = true;
    Object().SetPosition(menuPlacement.Position());
    // Without this, a Close still under way would pull the same scale towards 0 while the new
    // tween pulls it towards 1.
    TweenFactory::Kill(_tween);
    _tween = Tweens().Scale(Object(), 1, Duration);
}

// Only the scale goes to 0; the object stays active, unlike the shop rows, which CloseMenu
// switches off.
void PopupMenu::Close() {
    _isOpen = false;
    TweenFactory::Kill(_tween);
    _tween = Tweens().Scale(Object(), 0, Duration);
}

// With one weapon bought the call does nothing, and with two the panel grows in. Callers needn't
// check the count, so OnClose can call this unconditionally.
void ChoosedWeaponView::Show() {
    if (_data == nullptr || _data->BoughtWeapons.size() <= 1) return;
    TweenFactory::Kill(_tween);
    _tween = Tweens().Scale(Object(), 1, Duration);
}

void ChoosedWeaponView::Hide() {
    TweenFactory::Kill(_tween);
    _tween = Tweens().Scale(Object(), 0, Duration);
}

void Shop::Describe(Fields& fields) {
    fields.Optional("upgradeViews", _upgradeViews);
    fields.Optional("weaponUpgradeProducts", _weaponUpgradeProducts);
    fields.Optional("choosedWeaponView", _choosedWeaponView);
    fields.Optional("allyRecruitsUpgradeProduct", _allyRecruitsUpgradeProduct);
}

void Shop::Construct(shell::GrimholdZData& data, Ref<ParticleSystem> upgradeFX, IShopEventHandler& shopEventHandler,
                     IPopupMenu* popupMenu, IAllySpawner* allySpawner,
                     std::vector<IUnlockableFloorView*> unlockableFloorViews, IBackpackHandler& backpackHandler,
                     const std::vector<IFireWeaponUpgrade*>& fireWeaponUpgrades,
                     std::function<IFireWeaponUpgrade*()> droneGun, Component& owner) {
    // A pointer into the progress data, not a copy: the handlers see later purchases, and the data
    // has to outlive the shop.
    _weaponData = &*data.WeaponsData;
    _upgradeFX = std::move(upgradeFX);
    _popupMenu = popupMenu;
    _unlockableFloorViews = std::move(unlockableFloorViews);
    _backpackHandler = &backpackHandler;
    _owner = owner;
    if (_popupMenu != nullptr) _popupMenu->Construct();
    if (_choosedWeaponView) _choosedWeaponView->Construct(*_weaponData);
    // The callback captures this, so the shop must stay at its address for as long as a row may
    // call it. A purchase in one row can so refresh the others.
    const auto update = [this] { Update(); };
    for (const Ref<UpgradeView>& view : _upgradeViews) {
        view->Construct(data, _upgradeFX, shopEventHandler, update);
        // The shared list mixes row types; the casts find the rows that need something beyond the
        // common Construct.
        if (auto* drone = dynamic_cast<DroneUpgradeProduct*>(view.Get())) drone->SetLiveGun(droneGun);
        if (auto* allies = dynamic_cast<AllyUpgradeProduct*>(view.Get())) allies->SetAllySpawner(allySpawner);
    }
    for (const Ref<WeaponUpgradeProduct>& product : _weaponUpgradeProducts) {
        for (IFireWeaponUpgrade* weapon : fireWeaponUpgrades) {
            // A weapon row is constructed with the gun whose type equals its own, so its upgrades
            // reach that gun.
            if (weapon->WeaponType() == product->WeaponType()) {
                product->Construct(data, _upgradeFX, shopEventHandler, update, *weapon);
            }
        }
        // Weapon rows start switched off and appear only through OpenMenu.
        product->Object().SetActive(false);
    }
    if (_allyRecruitsUpgradeProduct) _allyRecruitsUpgradeProduct->Construct(data, _upgradeFX, allySpawner);
}

void Shop::Update() {
    for (const Ref<UpgradeView>& view : _upgradeViews) view->Refresh();
}

void Shop::OpenMenu(UpgradeView& product) {
    // A close still under way would switch the row off under the player.
    TweenFactory::Kill(product.ShowTween());
    product.Object().SetActive(true);
    product.ShowTween() = _owner->Tweens().Scale(product.Object(), 1, Duration);
    // A zone with several rows comes through here once for each, while OnClose unlocks once, so
    // the lock has to act as a flag and not as a count.
    _backpackHandler->LockButton();
}

// The row stays active while it shrinks, for 0.3 seconds, and is switched off at the end. The
// tween is stored with the row so that OpenMenu can kill it if the player comes back in time.
void Shop::CloseMenu(UpgradeView& product) {
    TweenFactory::Kill(product.ShowTween());
    product.ShowTween() = ShrinkAway(*_owner, product.Object(), Duration, true);
}

void Shop::HideChosenWeapons() {
    if (_choosedWeaponView) _choosedWeaponView->Hide();
}

void Shop::OnClose() {
    if (!_owner) return;  // nothing is open before the HUD is built
    for (const Ref<UpgradeView>& view : _upgradeViews) CloseMenu(*view);
    for (const Ref<WeaponUpgradeProduct>& product : _weaponUpgradeProducts) CloseMenu(*product);
    if (_popupMenu != nullptr) _popupMenu->Close();
    if (_choosedWeaponView) _choosedWeaponView->Show();
    _backpackHandler->UnlockButton();
}

// Opens a row for each chosen firearm that has one, then the combat drone's. With Default and one
// firearm chosen, just one weapon row opens.
void Shop::OnWeaponUpgrade() {
    HideChosenWeapons();
    for (const shell::WeaponType chosen : _weaponData->ChosenWeapons) {
        if (chosen == shell::WeaponType::Default) continue;
        const auto found = std::ranges::find_if(
            _weaponUpgradeProducts, [chosen](const auto& product) { return product->WeaponType() == chosen; });
        if (found == _weaponUpgradeProducts.end()) continue;
        OpenMenu(**found);
        (*found)->Initialize();
    }
    // The drone isn't looked up among the chosen weapons: being bought is enough for its row to
    // open.
    if (std::ranges::find(_weaponData->BoughtWeapons, shell::WeaponType::CombatDrone) ==
        _weaponData->BoughtWeapons.end()) {
        return;
    }
    for (const Ref<UpgradeView>& view : _upgradeViews) {
        auto* drone = dynamic_cast<DroneUpgradeProduct*>(view.Get());
        // The cast alone doesn't settle it; the row must also name CombatDrone as its weapon.
        if (drone == nullptr || drone->WeaponType() != shell::WeaponType::CombatDrone) continue;
        OpenMenu(*drone);
        drone->Initialize();
        return;
    }
}

// The panel is hidden before the check, so it goes away even where no recruit row opens; OnClose
// brings it back.
void Shop::OnAllyRecruit() {
    HideChosenWeapons();
    // With no recruits' places in this base there is nobody to hire.
    if (!_allyRecruitsUpgradeProduct || !_allyRecruitsUpgradeProduct->HasSpawner()) return;
    OpenMenu(*_allyRecruitsUpgradeProduct);
    _allyRecruitsUpgradeProduct->Initialize();
}

// Only the first ally row in the list is opened.
void Shop::OnAllyUpgrade() {
    HideChosenWeapons();
    for (const Ref<UpgradeView>& view : _upgradeViews) {
        auto* product = dynamic_cast<AllyUpgradeProduct*>(view.Get());
        if (product == nullptr) continue;
        OpenMenu(*product);
        product->Initialize();
        return;
    }
}

void Shop::OnWeaponPedestalExit() {
    if (_popupMenu != nullptr) _popupMenu->Close();
}

// The pedestal has a pop-up and no rows, so the backpack button isn't locked here.
void Shop::OnWeaponPedestalEnter(GameObject& menuPlacement) {
    HideChosenWeapons();
    if (_popupMenu != nullptr) _popupMenu->Open(menuPlacement);
}

// Switches off one board per call: the first active one of the given floor.
void Shop::OnBaseUpgrade(shell::FloorType type) {
    for (IUnlockableFloorView* view : _unlockableFloorViews) {
        // The interface doesn't tell whether the board is active, so the view is cast across to
        // Component. A view that isn't a component is skipped.
        auto* component = dynamic_cast<Component*>(view);
        if (view->FloorType() != type || component == nullptr || !component->IsActiveAndEnabled()) continue;
        view->Activate(false);
        return;
    }
}

// There is no return in the loop: every player row opens, and all of them share the same stats.
void Shop::OnPlayerStatsUpgrade(IStatsUpgrade& statsUpgrade) {
    HideChosenWeapons();
    for (const Ref<UpgradeView>& view : _upgradeViews) {
        auto* product = dynamic_cast<PlayerUpgradeProduct*>(view.Get());
        if (product == nullptr) continue;
        OpenMenu(*product);
        product->Initialize(statsUpgrade);
    }
}

// One row serves all doors: it is filled anew at each opening with the stats and GUID of the door
// concerned.
void Shop::OnDoorUpgrade(IStatsUpgrade& statsUpgrade, const std::string& guid) {
    HideChosenWeapons();
    for (const Ref<UpgradeView>& view : _upgradeViews) {
        auto* product = dynamic_cast<DoorUpgradeProduct*>(view.Get());
        if (product == nullptr) continue;
        OpenMenu(*product);
        product->Initialize(statsUpgrade, guid);
        return;
    }
}

}  // namespace tarvelo::grimhold
