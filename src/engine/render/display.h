#pragma once

#include <utility>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace tarvelo::engine {

/// The surface that the game is drawn on, in pixels from the bottom left.
class DisplayInfo {
public:
    explicit DisplayInfo(Vec2 size) : _size(size) {}

    Event<> Resized;

    Vec2 Size() const { return _size; }
    float Aspect() const { return _size.X / _size.Y; }
    Rect Bounds() const { return {{}, _size}; }

    /// The part that no notch or rounded corner covers: all of a window.
    Rect SafeArea() const { return Bounds(); }

    void Resize(Vec2 size) {
        size = Max(size, {1, 1});
        if (std::exchange(_size, size) != size) Resized();
    }

private:
    Vec2 _size;
};

DisplayInfo& Display();

}  // namespace tarvelo::engine
