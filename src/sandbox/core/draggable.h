#pragma once

#include "engine/core/math.h"

namespace tarvelo::engine {
class GameObject;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

enum class DragAndDropAttribute { None, OnlyClick };

/// What the finger can grab or click. It sits on the object of a collider, or on that of the collider's body.
class IDragAndDrop {
public:
    virtual ~IDragAndDrop() = default;

    virtual sandbox::DragAndDropAttribute DragAndDropAttribute() const = 0;

    /// A short tap.
    virtual void Click() = 0;

    /// The finger has grabbed it at that world point. False refuses.
    virtual bool TryBeginDrag(engine::Vec2 clickPoint) = 0;

    /// In each frame in which the finger moves. False ends the drag, without a `Drop`.
    virtual bool TryDrag() = 0;
    virtual void Drop() = 0;
};

/// Marks what nothing may be spawned inside: a tap with a full hand ends there.
class ISpawnBlocker {
public:
    virtual ~ISpawnBlocker() = default;
};

}  // namespace tarvelo::sandbox
