#pragma once

#include "engine/ui/joystick.h"
#include "modes/drumfire/aiming/input.h"

namespace tarvelo::drumfire {

/// A thumb stick that takes its middle where the finger lands, and tells of every drag with the finger's movement.
class NewJoystick : public engine::Joystick, public IInput {
public:
    engine::Event<>& OnDraged() override { return _onDraged; }
    float Horizontal() const override { return Joystick::Direction().X; }
    float Vertical() const override { return Joystick::Direction().Y; }
    engine::Vec2 Direction() const override { return Joystick::Direction(); }
    engine::Vec2 Delta() const override { return _delta; }
    float Distance() const { return _distance; }

protected:
    void OnEnable() override;
    engine::Vec2 Origin() const override { return _initialClickPosition; }
    void OnPointerDown(const engine::Pointer& pointer) override;
    void OnDrag(const engine::Pointer& pointer) override;
    void OnPointerUp(const engine::Pointer& pointer) override;

private:
    engine::Vec2 _initialClickPosition;
    engine::Vec2 _lastPosition;
    engine::Vec2 _delta;
    float _distance = 0;
    engine::Event<> _onDraged;
};

}  // namespace tarvelo::drumfire
