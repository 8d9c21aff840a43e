#pragma once

#include <optional>

#include "engine/physics/simulation/shape.h"

namespace tarvelo::engine {

/// Where something on a straight path first meets a shape. The normal points away from that shape.
struct Impact {
    float Fraction;
    Vec2 Point;
    Vec2 Normal;
};

/// A shape that is not empty, somewhere in the world.
struct PlacedShape {
    const Shape& Outline;
    b2Transform Placement;

    Rect Bounds() const;
    bool Contains(Vec2 point) const;
    bool Overlaps(const PlacedShape& other) const;
    Vec2 ClosestPoint(Vec2 point) const;

    /// For a ray that starts outside.
    std::optional<Impact> HitByRay(Vec2 from, Vec2 to) const;

    /// `moving` travels without turning. Where the two overlap from the start, the fraction is 0.
    std::optional<Impact> HitBy(const PlacedShape& moving, Vec2 travel) const;
};

}  // namespace tarvelo::engine
