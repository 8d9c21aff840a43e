/*
 * Fits the beam and its dot, on each late update, to the nearest hit along the object's right
 * axis, or to the full range if nothing is hit.
 */
#include "sandbox/scene/puzzles/laser_sight.h"

#include "engine/content/fields.h"
#include "engine/particles/line_renderer.h"
#include "engine/physics/physics_world.h"

namespace tarvelo::sandbox {

using namespace engine;

void LaserSight::Describe(Fields& fields) {
    fields.Required("beam", _beam);
    fields.Required("dot", _dot);
    fields.Required("layers", _layers);
    fields.Optional("range", _range);
}

void LaserSight::OnLateUpdate() {
    // In local space the beam runs along x, so with an unscaled object a hit 12 units away ends it
    // at (12, 0), whatever the rotation.
    const Vec2 end{Reach(), 0};
    _beam->Points = {Vec2{}, end};
    _dot->SetLocalPosition(end);
}

float LaserSight::Reach() const {
    const auto hit = Physics().Raycast(Object().Position(), Object().Right(), _range, {_layers, Triggers::Skip});
    return hit ? hit->Distance : _range;
}

}  // namespace tarvelo::sandbox
