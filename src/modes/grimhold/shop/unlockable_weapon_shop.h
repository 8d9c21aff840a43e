/*
 * Puts firearms on sale one at a time, with a pop-up that shows the current offer. The stock is a
 * list of WeaponConfig read from content, and the pedestal keeps the kind on offer beside a
 * pointer to one such entry. It knows the pop-up only through an interface: the offer goes out by
 * SetUnlockDay and UpdateView, and a press of the button comes back through the callback given to
 * Construct.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/config.h"
#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "modes/grimhold/shop/shop_collision.h"
#include "shell/scenes/game_mode.h"

namespace tarvelo::engine {
class Button;
class Image;
class Label;
class SpriteRenderer;
}  // namespace tarvelo::engine

namespace tarvelo::grimhold {

class IShopEventHandler;
class IWeaponHandler;

/// A firearm that the pedestal sells: its picture, its price and the first day on which it is sold.
struct WeaponConfig {
    shell::WeaponType _weaponType = shell::WeaponType::Default;
    engine::Sprite _sprite;
    int _unlockDay = 0;
    int _price = 0;

    shell::WeaponType WeaponType() const { return _weaponType; }
    const engine::Sprite& Sprite() const { return _sprite; }
    int UnlockDay() const { return _unlockDay; }
    int Price() const { return _price; }

    void Describe(engine::Fields& fields) {
        fields.Required("weaponType", _weaponType);
        fields.Required("sprite", _sprite);
        fields.Required("unlockDay", _unlockDay);
        fields.Required("price", _price);
    }
};

// The stock list. GetType hands out a pointer into this vector, so adding or removing entries can
// leave an earlier result dangling.
struct WeaponConfigs {
    std::vector<WeaponConfig> _weaponConfigs;

    /// The first of that kind, or none.
    const WeaponConfig* GetType(shell::WeaponType type) const;
    // This is the count, one more than the last usable index: three entries give 3, while the last
    // of them sits at 2.
    int MaxDatasIndex() const { return static_cast<int>(_weaponConfigs.size()); }

    void Describe(engine::Fields& fields) { fields.Required("weaponConfigs", _weaponConfigs); }
};

/// The pedestal's pop-up: the firearm on offer, its price and its button, or the day from which it is sold.
class IUnlockableWeaponView {
public:
    virtual ~IUnlockableWeaponView() = default;
    virtual void Construct(shell::GameStateData& data, std::function<void()> onClicked) = 0;
    virtual void SetUnlockDay(int day) = 0;
    virtual void UpdateView(const engine::Sprite& sprite, const std::string& weaponName, int price, bool canBuy) = 0;
};

// The scene side of the pop-up. It is both a component, whose parts are bound by Describe, and the
// interface that the pedestal talks to.
class UnlockableWeaponView : public engine::Component, public IUnlockableWeaponView {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(shell::GameStateData& data, std::function<void()> onClicked) override;
    void SetUnlockDay(int day) override;
    void UpdateView(const engine::Sprite& sprite, const std::string& weaponName, int price, bool canBuy) override;

    engine::Ref<engine::Button> UnlockButton() const { return _unlockButton; }
    engine::Color ButtonColor() const;
    bool IsWaitingForItsDay() const;

private:
    engine::Ref<engine::Button> _unlockButton;
    engine::Ref<engine::Image> _buttonImage;
    engine::Ref<engine::Image> _weaponImage;
    engine::Ref<engine::GameObject> _timeToUnlockImage;
    engine::Ref<engine::Label> _timeToUnlock;
    engine::Ref<engine::Label> _weaponName;
    engine::Ref<engine::Label> _price;
    engine::Color _lockColor{0.62F, 0.62F, 0.66F, 1};
    engine::Color _unlockColor{1, 1, 1, 1};
    // Borrowed, not owned, and null by default.
    shell::GameStateData* _data = nullptr;
    std::function<void()> _onClicked;
    int _unlockDay = 0;
};

/// The pedestal: it sells the firearms one by one in the order of their kinds, and goes once all are sold.
class UnlockableWeaponShop : public ShopCollisionPresenter {
public:
    using ShopCollisionPresenter::Construct;

    void Describe(engine::Fields& fields) override;
    // A longer overload beside the inherited Construct, which the using line above keeps callable,
    // since a new overload would otherwise hide it.
    void Construct(shell::GameMode gameMode, shell::GrimholdZData& data, IShop& shop, IWeaponHandler& weaponHandler,
                   IUnlockableWeaponView& unlockableWeaponView, IShopEventHandler& shopEventHandler);
    shell::WeaponType Offer() const { return _type; }

protected:
    void OnOpenShop(IStats& stats) override;

private:
    void TryUpdate();
    void Refresh(bool canBuy);
    void OnButtonClick();
    void MoveToNextOffer();
    void SwitchOff();

    engine::Config<WeaponConfigs> _weaponConfigs;
    engine::Ref<engine::SpriteRenderer> _weaponSprite;
    engine::Ref<engine::GameObject> _menuPlacementPoint;
    // These raw pointers own nothing and are null by default; whatever they are set to has to
    // outlive the pedestal.
    shell::UnlockableWeaponsData* _data = nullptr;
    // The type that GetType returns, so it can be null when the list holds no entry for a kind,
    // and it stays good only while that list is left alone.
    const WeaponConfig* _currentConfig = nullptr;
    IWeaponHandler* _weaponHandler = nullptr;
    IUnlockableWeaponView* _unlockableWeaponView = nullptr;
    IShopEventHandler* _shopEventHandler = nullptr;
    // The first kind on offer before anything else sets it.
    shell::WeaponType _type = shell::WeaponType::Bereta;
    shell::GameMode _gameMode = shell::GameMode::Default;
};

}  // namespace tarvelo::grimhold
