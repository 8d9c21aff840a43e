#pragma once

#include "engine/core/math.h"

namespace tarvelo::engine {

class GameObject;

/// One finger on the interface. Positions are screen pixels.
///
/// From the graphic it came down on upwards, the first object that listens for presses or clicks gets both, and the
/// first that listens for drags gets those. Every enabled listener there hears, before the frame callbacks.
struct Pointer {
    int Finger = 0;
    Vec2 Position;
    Vec2 Delta;  // since the last frame
    Vec2 PressPosition;

    /// In the own space of an object on a canvas.
    Vec2 PositionIn(const GameObject& object) const;
};

class IPressListener {
public:
    virtual ~IPressListener() = default;
    virtual void OnPointerDown(const Pointer& pointer) = 0;

    /// Follows every press: wherever the finger is lifted, even if the object has been switched off meanwhile,
    /// or as soon as a drag of something above takes the finger away.
    virtual void OnPointerUp(const Pointer& /*pointer*/) {}
};

class IClickListener {
public:
    virtual ~IClickListener() = default;

    /// The finger came down and was lifted here, and dragged nothing else in between.
    virtual void OnPointerClick(const Pointer& pointer) = 0;
};

/// A drag begins once the finger has gone a little way, or at its first move if the same object took the press.
class IDragListener {
public:
    virtual ~IDragListener() = default;

    /// A finger has come down that may go on to drag this.
    virtual void OnGrab(const Pointer& /*pointer*/) {}
    virtual void OnDragBegin(const Pointer& /*pointer*/) {}
    virtual void OnDrag(const Pointer& pointer) = 0;
    virtual void OnDragEnd(const Pointer& /*pointer*/) {}
};

}  // namespace tarvelo::engine
