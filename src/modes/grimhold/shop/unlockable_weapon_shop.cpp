/*
 * Sells firearms one at a time from a pedestal. The progress data holds the kind on offer, the
 * shop looks up its config and the pop-up shows it; a tap pays, unlocks the weapon and moves the
 * offer to the next kind. The offer is redrawn at construction, at each entry and after a tap that
 * is acted on. When the last kind is sold, a flag in the data keeps the pedestal switched off from
 * then on.
 */
#include "modes/grimhold/shop/unlockable_weapon_shop.h"

#include "engine/content/content_library.h"
#include "engine/core/game_object.h"
#include "engine/core/names.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "modes/grimhold/coins/wallet_presenter.h"
#include "modes/grimhold/weapons/fire_weapon_handler.h"

namespace tarvelo::grimhold {

using namespace engine;
using shell::WeaponType;

// Returns the first config of that kind, or null if there is none. The pointer leads into the list
// itself, so it holds only while the list is unchanged.
const WeaponConfig* WeaponConfigs::GetType(WeaponType type) const {
    for (const WeaponConfig& config : _weaponConfigs) {
        if (config.WeaponType() == type) return &config;
    }
    return nullptr;
}

void UnlockableWeaponView::Describe(Fields& fields) {
    fields.Required("unlockButton", _unlockButton);
    fields.Required("buttonImage", _buttonImage);
    fields.Required("weaponImage", _weaponImage);
    fields.Required("timeToUnlockImage", _timeToUnlockImage);
    fields.Required("timeToUnlock", _timeToUnlock);
    fields.Required("weaponName", _weaponName);
    fields.Required("price", _price);
    fields.Optional("lockColor", _lockColor);
    fields.Optional("unlockColor", _unlockColor);
}

void UnlockableWeaponView::Construct(shell::GameStateData& data, std::function<void()> onClicked) {
    _data = &data;
    _onClicked = std::move(onClicked);
    _unlockButton->Clicked.Subscribe(this, [this] {
        if (_onClicked) _onClicked();
    });
}

void UnlockableWeaponView::SetUnlockDay(int day) {
    _unlockDay = day;
    _timeToUnlock->SetText("Unlock on day " + std::to_string(day));
}

void UnlockableWeaponView::UpdateView(const Sprite& sprite, const std::string& weaponName, int price, bool canBuy) {
    _weaponImage->SetSprite(sprite);
    _weaponName->SetText(weaponName);
    _price->SetText(std::to_string(price));
    // The colour tells whether the price can be paid; the day is shown separately, by the swap
    // below.
    _buttonImage->SetColor(canBuy ? _unlockColor : _lockColor);
    const bool waits = IsWaitingForItsDay();
    // Either the waiting image or the button is shown, never both, so an offer whose day hasn't
    // come can't be tapped.
    _timeToUnlockImage->SetActive(waits);
    _unlockButton->Object().SetActive(!waits);
}

// With unlock day 5, AllDays at 3 gives 4 < 5 and the offer waits; at 4 it gives 5 < 5, which is
// false, and the button appears. Before Construct there is no data and nothing waits.
bool UnlockableWeaponView::IsWaitingForItsDay() const { return _data != nullptr && _data->AllDays + 1 < _unlockDay; }

Color UnlockableWeaponView::ButtonColor() const { return _buttonImage->Color(); }

void UnlockableWeaponShop::Describe(Fields& fields) {
    ShopCollisionPresenter::Describe(fields);
    fields.Required("weaponConfigs", _weaponConfigs);
    fields.Required("weaponSprite", _weaponSprite);
    fields.Required("menuPlacementPoint", _menuPlacementPoint);
}

void UnlockableWeaponShop::Construct(shell::GameMode gameMode, shell::GrimholdZData& data, IShop& shop,
                                     IWeaponHandler& weaponHandler, IUnlockableWeaponView& unlockableWeaponView,
                                     IShopEventHandler& shopEventHandler) {
    _data = &*data.UnlockableWeaponsData;
    _gameMode = gameMode;
    // Leaves before the base Construct, so Shop stays null and the trigger handlers do nothing.
    if (_data->AllWeaponsBought) {
        Object().SetActive(false);
        return;
    }
    ShopCollisionPresenter::Construct(shop);
    // The offer resumes at the kind stored by the last purchase.
    _type = _data->Type;
    _weaponHandler = &weaponHandler;
    _shopEventHandler = &shopEventHandler;
    _unlockableWeaponView = &unlockableWeaponView;
    _unlockableWeaponView->Construct(*data.GameStateData, [this] { OnButtonClick(); });
    _currentConfig = _weaponConfigs->GetType(_type);
    // Has to come last, as it uses the view, the event handler and the shop set above.
    TryUpdate();
}

// Looks for the config before asking for its price, as a kind may have none. SwitchOff here
// doesn't set AllWeaponsBought, so the next Construct checks the offer again.
void UnlockableWeaponShop::TryUpdate() {
    if (_weaponConfigs->GetType(_type) == nullptr) {
        // The event bases sell fewer firearms; elsewhere every kind up to the last has its config.
        if (_gameMode == shell::GameMode::BrenkoWars) SwitchOff();
        return;
    }
    Refresh(_shopEventHandler->CanBuy(_weaponConfigs->GetType(_type)->Price()));
}

void UnlockableWeaponShop::Refresh(bool canBuy) {
    // Fetched anew because _type may have moved on. If there is no config, the null left here
    // makes OnButtonClick ignore taps.
    _currentConfig = _weaponConfigs->GetType(_type);
    if (_currentConfig == nullptr) return;
    // The day must be set before UpdateView, which reads it to choose between the image and the
    // button.
    _unlockableWeaponView->SetUnlockDay(_currentConfig->UnlockDay());
    _unlockableWeaponView->UpdateView(_currentConfig->Sprite(), std::string(EnumName(_currentConfig->WeaponType())),
                                      _currentConfig->Price(), canBuy);
    _weaponSprite->SetSprite(_currentConfig->Sprite());
}

void UnlockableWeaponShop::OnOpenShop(IStats& /*stats*/) {
    if (_data->AllWeaponsBought) return;
    // The wallet and the day may have changed since the last visit, so the offer is redrawn before
    // the pop-up opens.
    TryUpdate();
    Shop->OnWeaponPedestalEnter(*_menuPlacementPoint);
}

void UnlockableWeaponShop::OnButtonClick() {
    // Once everything is sold a tap pays nothing, even while the pop-up is still shrinking away.
    if (_data->AllWeaponsBought || _currentConfig == nullptr) return;
    // The button's colour dates from the last redraw, so the wallet is asked again. If the money
    // is short, nothing is paid and the button takes the lock colour.
    if (!_shopEventHandler->CanBuy(_currentConfig->Price())) {
        Refresh(false);
        return;
    }
    _shopEventHandler->Remove(_currentConfig->Price());
    // Must run before MoveToNextOffer, which changes _type; the wrong weapon would be unlocked
    // otherwise.
    _weaponHandler->OnUnlock(_type);
    MoveToNextOffer();
    if (!_data->AllWeaponsBought) Refresh(true);
}

void UnlockableWeaponShop::MoveToNextOffer() {
    // If MaxDatasIndex returns 4, a sold kind 4 fails 4 >= 5 and the offer moves to 5; a sold kind
    // 5 meets 5 >= 5 and the shop ends.
    if (static_cast<int>(_type) >= _weaponConfigs->MaxDatasIndex() + 1) {
        _data->AllWeaponsBought = true;
        SwitchOff();
        return;
    }
    // The next kind is the next enum number, so the kinds for sale have to follow one another in
    // the enum.
    _type = static_cast<WeaponType>(static_cast<int>(_type) + 1);
    // Stored at once, so the next Construct offers this kind and not the one just sold.
    _data->Type = _type;
}

void UnlockableWeaponShop::SwitchOff() {
    // The pop-up would stay open over a pedestal that is gone.
    if (Shop != nullptr) Shop->OnClose();
    // Comes after OnClose, which also brings back the firearms panel and unlocks the backpack
    // button.
    Object().SetActive(false);
}

}  // namespace tarvelo::grimhold
