/*
 * Answers a walker's questions about its surroundings with single raycasts, all from one point and
 * against one layer mask.
 */
#include "sandbox/characters/toilets/environment_detector.h"

#include "engine/content/fields.h"
#include "engine/physics/physics_world.h"

namespace tarvelo::sandbox {

using namespace engine;

void EnvironmentDetector::Describe(Fields& fields) {
    fields.Required("raycastPoint", _raycastPoint);
    fields.Required("layerMask", _layerMask);
    fields.Required("distance", _distance);
    fields.Required("groundCheckDistance", _groundCheckDistance);
}

bool EnvironmentDetector::HasObstacle(Vec2 destination) const {
    // Only the side matters: from x 5 to a destination at x 2 the ray points along (-3, 0).
    return Hits({destination.X - _raycastPoint->Position().X, 0}, _distance);
}

bool EnvironmentDetector::Hits(Vec2 direction, float distance) const {
    // Trigger zones neither carry the walker nor block it.
    return Physics().Raycast(_raycastPoint->Position(), direction, distance, {_layerMask, Triggers::Skip}).has_value();
}

}  // namespace tarvelo::sandbox
