#pragma once

#include <set>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/input/input_state.h"

namespace tarvelo::shell {

/// The pointer of a scene, as events. Positions are screen pixels.
class IInput {
public:
    virtual ~IInput() = default;

    /// With how far to pan in this frame, which is against the pointer's movement.
    virtual engine::Event<engine::Vec2>& Moving() = 0;
    virtual engine::Event<engine::Vec2>& EndedClick() = 0;
    virtual engine::Event<engine::Vec2>& StartedClick() = 0;

    /// At the press, right after `StartedClick`.
    virtual engine::Event<>& Click() = 0;

    /// Where the pointer last was while held. During `StartedClick` that is still the previous press.
    virtual engine::Vec2 MousePosition() const = 0;
};

class IScrollInput : public IInput {
public:
    /// A negative value zooms in.
    virtual engine::Event<float>& Zooming() = 0;

    /// Reads the device, once a frame.
    virtual void Poll() = 0;
};

/// What the mouse and the touch screen have in common.
class UserInput : public engine::Tracked, public IScrollInput {
public:
    const float MoveSensitivity;
    const float ZoomSensitivity;

    UserInput(float moveSensitivity, float zoomSensitivity)
        : MoveSensitivity(moveSensitivity), ZoomSensitivity(zoomSensitivity) {}

    engine::Event<engine::Vec2>& Moving() override { return _moving; }
    engine::Event<engine::Vec2>& EndedClick() override { return _endedClick; }
    engine::Event<engine::Vec2>& StartedClick() override { return _startedClick; }
    engine::Event<>& Click() override { return _click; }
    engine::Event<float>& Zooming() override { return _zooming; }
    engine::Vec2 MousePosition() const override { return _mousePosition; }

protected:
    void Press(engine::Vec2 position);
    void Move(engine::Vec2 position, engine::Vec2 pixelsMoved);
    void Release(engine::Vec2 position) { _endedClick(position); }
    void Zoom(float amount) { _zooming(amount * ZoomSensitivity); }

private:
    engine::Vec2 _mousePosition;
    engine::Event<engine::Vec2> _moving;
    engine::Event<engine::Vec2> _endedClick;
    engine::Event<engine::Vec2> _startedClick;
    engine::Event<> _click;
    engine::Event<float> _zooming;
};

/// The left button presses and pans in every frame that it is held; the wheel zooms.
class MouseScrollInput : public UserInput {
public:
    using UserInput::UserInput;

    void Poll() override;

private:
    engine::Vec2 _lastPosition;
};

/// One finger presses and pans; two only zoom, unless one of them came down on the interface.
class TouchScrollInput : public UserInput {
public:
    using UserInput::UserInput;

    void Poll() override;

private:
    void PollOneFinger(const engine::Touch& touch);
    void PollPinch(const engine::Touch& first, const engine::Touch& second);

    // As they were in the last frame with two fingers.
    engine::Touch _firstTouch;
    engine::Touch _secondTouch;

    std::set<int> _fingersOnInterface;
};

}  // namespace tarvelo::shell
