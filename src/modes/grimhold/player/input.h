#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace tarvelo::grimhold {

/// Where the player wants to go: the stick's direction.
class IInput {
public:
    virtual ~IInput() = default;
    virtual engine::Vec2 Direction() const = 0;
};

/// The scene's input, over the HUD, whose joystick it reads.
class InputRoot : public IInput {
public:
    explicit InputRoot(IInput& hud) : _hud(hud) {}
    engine::Vec2 Direction() const override { return _hud.Direction(); }

private:
    IInput& _hud;
};

}  // namespace tarvelo::grimhold
