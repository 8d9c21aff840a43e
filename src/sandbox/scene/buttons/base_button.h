#pragma once

#include "engine/core/component.h"
#include "engine/ui/pointer.h"
#include "sandbox/scene/buttons/click_sound.h"

namespace tarvelo::engine {
class Button;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

/// What every control of the sandbox is made of. It goes beside a `Button`, and adds a sound and the two halves
/// of a press, for controls that are held.
class BaseButton : public engine::Component, public engine::IPressListener {
public:
    engine::Event<> OnClick;
    engine::Event<> OnDown;
    engine::Event<> OnUp;

    /// Gives the audio system to every button under `top`, active or not.
    static void ConstructAll(const engine::GameObject& top, AudioSystem& audioSystem);

    void Describe(engine::Fields& fields) override;
    virtual void Construct(AudioSystem& audioSystem);
    virtual void OnClickButton();

    /// Grow and shrink the button. Its object stays active.
    void EnableButton() { ScaleBetween({}, _defaultScale); }
    void DisableButton() { ScaleBetween(_defaultScale, {}); }

    bool IsInteractable() const;
    void SetInteractable(bool isInteractable);

protected:
    static constexpr float ScaleDuration = 0.3F;

    virtual void Init();

    void OnStart() override { Init(); }
    void OnPointerDown(const engine::Pointer& /*pointer*/) override { OnDown(); }
    void OnPointerUp(const engine::Pointer& /*pointer*/) override { OnUp(); }

private:
    engine::Button& UiButton() const;
    void ScaleBetween(engine::Vec2 from, engine::Vec2 to);

    ClickSound _sound;
    engine::Vec2 _defaultScale{1, 1};
};

class SettingButton : public BaseButton {};

/// Marks the button that leads back to the menu.
class MenuButton : public engine::Component {};

}  // namespace tarvelo::sandbox
