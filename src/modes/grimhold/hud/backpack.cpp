/*
 * Runs the backpack menu, where the player puts bought weapons into the carried slots.
 * BackpackHandler fills the menu from the saved weapon data and the HUD's active slots, then
 * handles clicks: one on a slot chooses where a weapon goes, and one on a weapon puts it there.
 * BackpackAnimator does the showing and hiding. The HUD slots are the source for the menu slots,
 * which are copied from them on opening and after each change. _hasOpened tells the first fill
 * from later ones and keeps the backpack button hidden while the menu is up.
 */
#include "modes/grimhold/hud/backpack.h"

#include <algorithm>

#include "engine/animation/tweens.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "modes/grimhold/hud/weapon_buttons.h"
#include "shell/toolkit/extentions_canvases.h"

namespace tarvelo::grimhold {

using namespace engine;
namespace Canvases = shell::ExtentionsCanvases;

BackpackAnimator::BackpackAnimator(Ref<GameObject> backpackButton, Ref<CanvasGroup> menuGroup,
                                   Ref<CanvasGroup> weaponSlots, Ref<CanvasGroup> prepareWindow,
                                   Ref<GameObject> backpackGroup, Component& owner)
    : _backpackButton(std::move(backpackButton)),
      _menuGroup(std::move(menuGroup)),
      _weaponSlots(std::move(weaponSlots)),
      _prepareWindow(std::move(prepareWindow)),
      _backpackGroup(std::move(backpackGroup)),
      _owner(owner) {}

// The menu takes the place of the weapon slots and the prepare window, so these fade out over the
// same Duration as it fades in. Close reverses each step.
void BackpackAnimator::Open() {
    Canvases::EnableGroup(_menuGroup, Duration);
    Canvases::DisableGroup(_weaponSlots, Duration);
    Canvases::DisableGroup(_prepareWindow, Duration);
    _backpackButton->SetActive(false);
    _owner->Tweens().Scale(_backpackGroup, 1, Duration);
}

void BackpackAnimator::Close() {
    Canvases::DisableGroup(_menuGroup, Duration);
    Canvases::EnableGroup(_weaponSlots, Duration);
    Canvases::EnableGroup(_prepareWindow, Duration);
    _backpackButton->SetActive(true);
    _owner->Tweens().Scale(_backpackGroup, 0, Duration);
}

BackpackHandler::BackpackHandler() = default;
BackpackHandler::~BackpackHandler() = default;

void BackpackHandler::Describe(Fields& fields) {
    fields.Required("backpackGroup", _backpackGroup);
    fields.Required("menuGroup", _menuGroup);
    fields.Required("weaponSlots", _weaponSlots);
    fields.Required("prepareWindow", _prepareWindow);
    fields.Required("backpackButton", _backpackButton);
    fields.Required("closeButton", _closeButton);
    fields.Required("availableSlots", _availableSlots);
    fields.Required("availableWeapons", _availableWeapons);
    fields.Required("weaponUIConfigs", _weaponUIConfigs);
}

Ref<GameObject> BackpackHandler::Button() const {
    return _backpackButton ? Ref<GameObject>(_backpackButton->Object()) : nullptr;
}

// Keeps pointers to the data and both handlers, which must outlive this object. The click
// callbacks capture this object's address and those of the buttons, so none of them may move or go
// away while clicks can arrive.
void BackpackHandler::Construct(shell::WeaponsData& data, IWeaponHandler& weaponHandler,
                                IWeaponButtonsHandler& weaponButtonsHandler,
                                std::vector<Ref<WeaponButtonView>> activeSlots, Component& owner) {
    _data = &data;
    _weaponHandler = &weaponHandler;
    _weaponButtonsHandler = &weaponButtonsHandler;
    _activeSlots = std::move(activeSlots);
    _animator =
        std::make_unique<BackpackAnimator>(Button(), _menuGroup, _weaponSlots, _prepareWindow, _backpackGroup, owner);
    // Starts at zero scale because Open grows the group to 1 and Close shrinks it back to 0.
    _backpackGroup->SetLocalScale({0, 0});
    _closeButton->Clicked.Subscribe(&owner, [this] { Close(); });
    _backpackButton->Clicked.Subscribe(&owner, [this] { Open(); });
    for (const Ref<WeaponButtonView>& slot : _availableSlots) {
        WeaponButtonView* clicked = slot.Get();
        slot->Button()->Clicked.Subscribe(&owner, [this, clicked] { OnSlotClicked(*clicked); });
    }
    for (const Ref<WeaponButtonView>& weapon : _availableWeapons) {
        WeaponButtonView* clicked = weapon.Get();
        weapon->Button()->Clicked.Subscribe(&owner, [this, clicked] { OnWeaponClicked(*clicked); });
    }
    // With one weapon or none there is nothing to swap, so the button stays hidden until
    // UnlockButton finds at least two.
    if (_data->BoughtWeapons.size() <= 1) LockButton();
}

void BackpackHandler::LockButton() {
    if (_backpackButton) _backpackButton->Object().SetActive(false);
}

void BackpackHandler::UnlockButton() {
    // Does nothing before Construct has set _data, and nothing while the menu is open, when the
    // button must stay hidden.
    if (!_backpackButton || _data == nullptr || _hasOpened || _data->BoughtWeapons.size() <= 1) return;
    _backpackButton->Object().SetActive(true);
}

// The order matters. FillSlotButtons finds the carried weapons by the types that FillWeaponButtons
// assigns, and it takes over the HUD's active slot only while _hasOpened is still false.
void BackpackHandler::Open() {
    FillWeaponButtons();
    FillSlotButtons();
    _animator->Open();
    _hasOpened = true;
}

void BackpackHandler::Close() {
    _animator->Close();
    // Forgetting the choice and the flag lets the next Open start again from the slot active in
    // the HUD.
    for (const Ref<WeaponButtonView>& slot : _availableSlots) slot->Deactive();
    _choosedSlot = nullptr;
    _hasOpened = false;
}

// Returns the first entry for the type, or null if there is none. The pointer leads into
// _weaponUIConfigs and holds only while that list is unchanged.
const WeaponUIConfig* BackpackHandler::ConfigOf(shell::WeaponType type) const {
    const auto found =
        std::ranges::find_if(_weaponUIConfigs, [type](const WeaponUIConfig& config) { return config.Type == type; });
    return found != _weaponUIConfigs.end() ? &*found : nullptr;
}

void BackpackHandler::FillWeaponButtons() {
    // Stops at the shorter list: with six buttons and four weapons, the last two buttons are left
    // as they were.
    for (std::size_t i = 0; i < _availableWeapons.size() && i < _data->Weapons.size(); ++i) {
        WeaponButtonView& button = *_availableWeapons[i];
        const shell::WeaponType type = _data->Weapons[i]->WeaponType;
        if (const WeaponUIConfig* config = ConfigOf(type)) button.SetIcon(config->Sprite);
        button.WeaponType = type;
        if (std::ranges::find(_data->BoughtWeapons, type) != _data->BoughtWeapons.end()) {
            button.Unlock();
        } else {
            button.Lock();
        }
    }
}

void BackpackHandler::FillSlotButtons() {
    // Blocks are rebuilt from nothing, so a weapon just swapped out becomes available again: if
    // the slots go from A and B to A and C, then B is freed and C is blocked.
    for (const Ref<WeaponButtonView>& weapon : _availableWeapons) weapon->UnBlock();
    for (std::size_t i = 0; i < _activeSlots.size() && i < _availableSlots.size(); ++i) {
        WeaponButtonView& hudSlot = *_activeSlots[i];
        WeaponButtonView& menuSlot = *_availableSlots[i];
        // Only the fill made on opening copies the HUD's choice; later fills leave the slot that
        // the player has picked.
        if (hudSlot.IsActive && !_hasOpened) {
            menuSlot.Active();
            _choosedSlot = menuSlot;
        }
        menuSlot.SetIcon(hudSlot.WeaponIcon());
        menuSlot.WeaponType = hudSlot.WeaponType;
        const auto carried = std::ranges::find_if(_availableWeapons, [&](const Ref<WeaponButtonView>& weapon) {
            return weapon->WeaponType == hudSlot.WeaponType;
        });
        if (carried != _availableWeapons.end()) (*carried)->Block();
    }
}

// Reads the choice back from the buttons' own state: the first active slot wins, and with none
// active the choice becomes null.
void BackpackHandler::PickChosenSlot() {
    const auto found = std::ranges::find_if(_availableSlots, [](const auto& slot) { return slot->IsActive; });
    _choosedSlot = found != _availableSlots.end() ? *found : nullptr;
}

// All slots are switched off before the clicked one is switched on, so that PickChosenSlot cannot
// come upon an earlier choice first.
void BackpackHandler::OnSlotClicked(WeaponButtonView& slot) {
    for (const Ref<WeaponButtonView>& each : _availableSlots) each->Deactive();
    slot.Active();
    PickChosenSlot();
}

void BackpackHandler::OnWeaponClicked(WeaponButtonView& weapon) {
    weapon.Active();
    if (!_choosedSlot) PickChosenSlot();
    if (!_choosedSlot) {
        // No hand is chosen yet, so the firearm has nowhere to go.
        weapon.Deactive();
        return;
    }
    // The weapon is looked up by its active state instead of being taken from the argument; if no
    // button reports itself active, nothing is changed.
    const auto found = std::ranges::find_if(_availableWeapons, [](const auto& each) { return each->IsActive; });
    _choosedWeapon = found != _availableWeapons.end() ? *found : nullptr;
    if (!_choosedWeapon) return;
    _choosedSlot->WeaponType = _choosedWeapon->WeaponType;
    _choosedSlot->SetIcon(_choosedWeapon->WeaponIcon());
    for (const Ref<WeaponButtonView>& each : _availableWeapons) each->Deactive();
    _weaponHandler->ChangeWeaponByWeaponType(_choosedWeapon->WeaponType, _choosedSlot->Type);
    _weaponButtonsHandler->TryShow();
    // This must come last. It copies the HUD slots over the menu slots, so running it before the
    // weapon change would bring back the old weapon and block the wrong button.
    FillSlotButtons();
}

}  // namespace tarvelo::grimhold
