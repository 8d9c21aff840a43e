#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "modes/grimhold/weapons/fire_weapon_handler.h"
#include "shell/progress/grimhold_data.h"

namespace tarvelo::engine {
class Button;
class Image;
class Tween;
}  // namespace tarvelo::engine

namespace tarvelo::grimhold {

class IBackpackHandler;

/// A button for one firearm or one hand: on the HUD a slot, in the backpack a slot or a firearm.
class WeaponButtonView : public engine::Component {
public:
    shell::SlotType Type = shell::SlotType::Left;
    shell::WeaponType WeaponType = shell::WeaponType::Default;
    bool IsActive = false;
    bool IsBlocked = false;
    bool IsLocked = false;
    bool IsClicked = false;

    void Describe(engine::Fields& fields) override;
    engine::Ref<engine::Button> Button() const { return _button; }
    engine::Sprite WeaponIcon() const;
    void SetIcon(const engine::Sprite& sprite);
    float CoverFill() const;

    void Constucrt();
    void Active();
    void Deactive();
    void Block();
    void UnBlock();
    void Lock();
    void Unlock();
    /// Covers the button, and lets the cover drain away over `time` seconds.
    void OnClicked(float time);

private:
    engine::Routine Drain(float time);

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _weaponIcon;
    engine::Ref<engine::Image> _activeFrame;
    engine::Ref<engine::Image> _blockingImage;
    engine::Ref<engine::Image> _lockingImage;
    engine::Ref<engine::Coroutine> _drain;
};

/// The HUD's two slot buttons, shown once a second firearm is owned. A switch bars the next for a second.
class WeaponButtonsHandler : public IWeaponButtonsHandler {
public:
    static constexpr float Time = 0.3F;
    static constexpr float Delay = 1.0F;

    void Describe(engine::Fields& fields);
    void Construct(shell::LastChosenWeaponData& data, IWeaponHandler& weaponHandler, IBackpackHandler& backpackHandler,
                   engine::Component& coroutine);
    void TryShow() override;

    WeaponButtonView& LeftButton() const { return *_leftButton; }
    WeaponButtonView& RightButton() const { return *_rightButton; }
    std::vector<engine::Ref<WeaponButtonView>> Buttons() const { return {_leftButton, _rightButton}; }
    bool IsSwitchLocked() const { return static_cast<bool>(_current); }

private:
    void OnClick(WeaponButtonView& clicked, WeaponButtonView& other);
    void MarkSavedHand();
    engine::Routine SwitchLock();

    engine::Ref<WeaponButtonView> _leftButton;
    engine::Ref<WeaponButtonView> _rightButton;
    engine::Ref<engine::GameObject> _windowTransform;
    shell::LastChosenWeaponData* _data = nullptr;
    engine::Ref<engine::Component> _coroutine;
    engine::Ref<engine::Coroutine> _current;
    engine::Ref<engine::Tween> _tween;
    IWeaponHandler* _weaponHandler = nullptr;
    IBackpackHandler* _backpackHandler = nullptr;
};

}  // namespace tarvelo::grimhold
