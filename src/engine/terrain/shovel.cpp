/*
 * Builds a polygon around the object in world space and subtracts it from the digable terrains
 * whose bounds it meets, adding up the areas removed.
 */
#include "engine/terrain/shovel.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/terrain/digable_terrain.h"

namespace tarvelo::engine {

void Shovel::Describe(Fields& fields) {
    fields.Optional("radius", _radius);
    fields.Optional("segments", _segments);
}

float Shovel::DigArea() {
    // An odd count goes up to the next even one: 5 becomes 6, and 3 becomes 4.
    const int segments = std::max(4, _segments + _segments % 2);
    if (_radius <= 0) return 0;
    _polygon.clear();
    Rect bounds{Object().Position(), Object().Position()};
    for (int i = 0; i < segments; ++i) {
        const Vec2 corner =
            Object().ToWorld(Vec2::FromAngle(360.0F * static_cast<float>(i) / static_cast<float>(segments)) * _radius);
        _polygon.push_back(corner);
        bounds = bounds.Including(corner);
    }
    float removed = 0;
    Terrains().ForEach([&](DigableTerrain& terrain) {
        // The cheap box test spares distant terrains the conversion and clipping in Subtract.
        if (terrain.IsDigable() && terrain.WorldBounds().Overlaps(bounds)) removed += terrain.Subtract(_polygon);
    });
    return removed;
}

}  // namespace tarvelo::engine
