#pragma once

#include "engine/core/math.h"

namespace tarvelo::engine {

/// One finger on the interface. Positions are screen pixels.
///
/// What a finger does goes to the graphic it came down on, or to the nearest object above that which listens for it.
/// Every enabled listener on that object hears, before the frame callbacks. Each finger is followed separately.
struct Pointer {
    int Finger = 0;
    Vec2 Position;
    Vec2 Delta;  // since the last frame
    Vec2 PressPosition;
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
