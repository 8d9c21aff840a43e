/*
 * Converts a screen position through the canvas's world space into an object's own; the object
 * must be on a canvas.
 */
#include "engine/ui/pointer.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace tarvelo::engine {

Vec2 Pointer::PositionIn(const GameObject& object) const {
    return object.ToLocal(Canvas::Of(object)->ScreenToWorld(Position));
}

}  // namespace tarvelo::engine
