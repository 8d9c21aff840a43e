#pragma once

#include "modes/drumfire/hud/panel.h"
#include "modes/drumfire/levels/rectangle_area.h"
#include "modes/drumfire/scene/fraction.h"

namespace tarvelo::drumfire {

class IInput;
class Tank;

/// "No fuel", blinked when the player's tank has driven its tank dry.
class PlayerTankUI : public Panel {
public:
    static constexpr int Blinks = 3;
    static constexpr float BlinkTime = 0.3F;  // seconds shown, then hidden
    static constexpr float HoldTime = 2;

    void Describe(engine::Fields& fields) override;

    void Show() override;

private:
    void OnCreate() override;
    engine::Routine Blink();

    engine::Ref<engine::Label> _text;
    engine::Ref<engine::Coroutine> _blinkCoroutine;
    bool _animating = false;
};

/// The player's tank, driven and aimed by two joysticks.
class PlayerTank : public FractionEntity {
public:
    static constexpr float NoFuelBelow = 0.1F;

    engine::Ref<PlayerTankUI> NoFuelSign;

    void Describe(engine::Fields& fields) override;

    void Construct(IInput& movementInput, IInput& aimInput, const RectangleArea& playAreaBounds);
    void ShowNoFuel();
    drumfire::Tank& Tank() const { return *_tank; }

private:
    engine::Ref<drumfire::Tank> _tank;
};

}  // namespace tarvelo::drumfire
