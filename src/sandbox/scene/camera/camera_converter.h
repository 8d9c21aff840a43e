#pragma once

#include "engine/core/component.h"

namespace tarvelo::engine {
class Camera;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

/// Between the screen and the world, as the scene's main camera sees them.
class CameraConverter : public engine::Component {
public:
    engine::Ref<engine::Camera> MainCamera;

    engine::Vec2 ScreenToWorldPoint(engine::Vec2 screenPoint) const;

    /// From the world point to what lies under the screen point.
    engine::Vec2 GetDifference(engine::Vec2 screenPoint, engine::Vec2 worldPoint) const;

    /// Between two screen points, in world units.
    float GetDistance(engine::Vec2 first, engine::Vec2 second) const;

    static bool IsPointerOverUIObject();
};

}  // namespace tarvelo::sandbox
