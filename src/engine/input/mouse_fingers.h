#pragma once

#include "engine/input/input_state.h"

namespace tarvelo::engine {

/// Plays two fingers with a mouse. The left button is finger 0. While the right button is held as well,
/// finger 0 stays where it is and the pointer is finger 1.
class MouseFingers {
public:
    explicit MouseFingers(InputState& input) : _input(input) {}

    void Move(Vec2 position);
    void SetLeftButton(bool isDown);
    void SetRightButton(bool isDown);

private:
    InputState& _input;
    Vec2 _position;
    bool _isFirstDown = false;
    bool _isSecondDown = false;
};

}  // namespace tarvelo::engine
