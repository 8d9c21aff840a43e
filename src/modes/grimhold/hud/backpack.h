/*
 * Lays out the backpack panel: a picture for each weapon type, an animator that is given the
 * groups it works on, and a handler that keeps the slot buttons, the weapon buttons and the
 * current choice of each. The handler reads its scene fields through Describe and gets its weapon
 * data and fellow handlers through Construct. The HUD's day flow locks it when a fight starts and
 * unlocks it in the prepare state.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/content/fields.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "modes/grimhold/shop/shop_roles.h"

namespace tarvelo::engine {
class Button;
class CanvasGroup;
class Component;
}  // namespace tarvelo::engine

namespace tarvelo::grimhold {

class IWeaponButtonsHandler;
class IWeaponHandler;
class WeaponButtonView;

/// The picture of one kind of firearm in the backpack.
struct WeaponUIConfig {
    engine::Sprite Sprite;
    shell::WeaponType Type = shell::WeaponType::Default;

    void Describe(engine::Fields& fields) {
        fields.Required("Sprite", Sprite);
        fields.Required("Type", Type);
    }
};

/// The backpack's coming and going, in place of the HUD's slot buttons and preparation window.
class BackpackAnimator {
public:
    static constexpr float Duration = 0.3F;

    BackpackAnimator(engine::Ref<engine::GameObject> backpackButton, engine::Ref<engine::CanvasGroup> menuGroup,
                     engine::Ref<engine::CanvasGroup> weaponSlots, engine::Ref<engine::CanvasGroup> prepareWindow,
                     engine::Ref<engine::GameObject> backpackGroup, engine::Component& owner);
    void Open();
    void Close();

private:
    engine::Ref<engine::GameObject> _backpackButton;
    engine::Ref<engine::CanvasGroup> _menuGroup;
    engine::Ref<engine::CanvasGroup> _weaponSlots;
    engine::Ref<engine::CanvasGroup> _prepareWindow;
    engine::Ref<engine::GameObject> _backpackGroup;
    engine::Ref<engine::Component> _owner;
};

/// Once more than one firearm is bought: the two hands at the top and every firearm below, to put one in a hand.
class BackpackHandler : public IBackpackHandler {
public:
    BackpackHandler();
    ~BackpackHandler() override;
    // Copying is ruled out: the handler holds a unique_ptr, and others are given a reference to
    // it, so a copy would be a second backpack that they do not know.
    BackpackHandler(const BackpackHandler&) = delete;
    BackpackHandler& operator=(const BackpackHandler&) = delete;

    void Describe(engine::Fields& fields);
    // activeSlots comes by value, so the handler has its own list of Refs to buttons it shares
    // with the weapon buttons handler. That handler's Construct runs first, as the list is taken
    // from its Buttons().
    void Construct(shell::WeaponsData& data, IWeaponHandler& weaponHandler, IWeaponButtonsHandler& weaponButtonsHandler,
                   std::vector<engine::Ref<WeaponButtonView>> activeSlots, engine::Component& owner);
    void LockButton() override;
    void UnlockButton() override;

    bool IsOpen() const { return _hasOpened; }
    engine::Ref<engine::GameObject> Button() const;
    const std::vector<engine::Ref<WeaponButtonView>>& AvailableSlots() const { return _availableSlots; }
    const std::vector<engine::Ref<WeaponButtonView>>& AvailableWeapons() const { return _availableWeapons; }

private:
    void Open();
    void Close();
    void FillWeaponButtons();
    void FillSlotButtons();
    void PickChosenSlot();
    void OnSlotClicked(WeaponButtonView& slot);
    void OnWeaponClicked(WeaponButtonView& weapon);
    const WeaponUIConfig* ConfigOf(shell::WeaponType type) const;

    engine::Ref<engine::GameObject> _backpackGroup;
    engine::Ref<engine::CanvasGroup> _menuGroup;
    engine::Ref<engine::CanvasGroup> _weaponSlots;
    engine::Ref<engine::CanvasGroup> _prepareWindow;
    engine::Ref<engine::Button> _backpackButton;
    engine::Ref<engine::Button> _closeButton;
    std::vector<engine::Ref<WeaponButtonView>> _activeSlots;
    std::vector<engine::Ref<WeaponButtonView>> _availableSlots;
    std::vector<engine::Ref<WeaponButtonView>> _availableWeapons;
    std::vector<WeaponUIConfig> _weaponUIConfigs;
    // Empty until an animator is made, so nothing may go through it before that.
    std::unique_ptr<BackpackAnimator> _animator;
    engine::Ref<WeaponButtonView> _choosedSlot;
    engine::Ref<WeaponButtonView> _choosedWeapon;
    // These three pointers start null and own nothing, so what they point to has to outlive the
    // handler.
    shell::WeaponsData* _data = nullptr;
    IWeaponHandler* _weaponHandler = nullptr;
    IWeaponButtonsHandler* _weaponButtonsHandler = nullptr;
    bool _hasOpened = false;
};

}  // namespace tarvelo::grimhold
