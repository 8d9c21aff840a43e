/*
 * Builds the points of the sight line, starting again from the muzzle on each call to Aim. A ray
 * is cast against the obstacle layer, and each hit adds a point, uses up part of the length budget
 * and mirrors the direction. The first miss ends the line. Construct must supply the two objects
 * before Aim or SetPoints reads their positions.
 */
#include "modes/velkin/weapons/aim_ray_handler.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/particles/line_renderer.h"
#include "engine/physics/physics_world.h"

namespace tarvelo::velkin {

using namespace engine;

namespace {

// Off the surface that the last segment ended on.
constexpr float Lift = 1e-3F;

}  // namespace

void AimRayHandler::Describe(Fields& fields) {
    fields.Optional("reflections", _reflections);
    fields.Optional("maxRayDistance", _maxRayDistance);
    fields.Optional("layerDetection", _layerDetection);
    fields.Required("obstacleLayer", _obstacleLayer);
    fields.Optional("totalLenght", _totalLenght);
    fields.Required("lineOfSight", _lineOfSight);
}

void AimRayHandler::Construct(Ref<GameObject> shootPoint, Ref<GameObject> shootDirection) {
    _shootPoint = shootPoint;
    _shootDirection = shootDirection;
    // This changes the shared physics world, not just this ray: queries that begin inside a
    // collider no longer report that collider.
    Physics().SetQueriesStartInColliders(false);
}

void AimRayHandler::SetPoints(Vec2 end) { _lineOfSight->Points = {_shootPoint->Position(), end}; }

void AimRayHandler::Aim() {
    const Vec2 origin = _shootPoint->Position();
    const Vec2 line = _shootDirection->Position() - origin;
    std::vector<Vec2>& points = _lineOfSight->Points;
    points.assign(1, origin);
    // When both objects share a position there is no direction to cast, so the line keeps its
    // single point.
    if (line.SquaredLength() <= 0) return;

    Vec2 start = origin;
    Vec2 direction = (line * _maxRayDistance).Normalized();
    float remaining = _totalLenght;
    for (int i = 0; i < _reflections; ++i) {
        if (const auto hit = Physics().Raycast(start, direction, remaining, _obstacleLayer)) {
            points.push_back(hit->Point);
            // The budget covers the whole path: with 30 to spend, a hit at 12 leaves 18 for the
            // next segment.
            remaining -= hit->Distance;
            direction = Reflect(direction, hit->Normal);
            start = hit->Point + direction * Lift;
            continue;
        }
        // Equality means that no distance has been spent, so the obstacle layer was missed at the
        // outset. The line then stops at the first solid collider on any layer, with triggers
        // skipped.
        if (remaining == _totalLenght) {
            const auto first =
                Physics().Raycast(origin, line, PhysicsWorld::Unlimited, {LayerMask::All(), Triggers::Skip});
            if (first) {
                points = {origin, first->Point};
                return;
            }
        }
        points.push_back(start + direction * remaining);
        return;
    }
}

}  // namespace tarvelo::velkin
