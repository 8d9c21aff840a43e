/*
 * Inverts affine maps; Inverse divides by the area its axes span, so a map should pass
 * IsInvertible first.
 */
#pragma once

#include "engine/core/pose.h"

namespace tarvelo::engine {

inline bool IsInvertible(const Affine& map) {
    return std::isnormal(Cross(map.AxisX, map.AxisY)) && map.Origin.IsFinite();
}

constexpr Affine Inverse(const Affine& map) {
    const float area = Cross(map.AxisX, map.AxisY);
    Affine inverse{Vec2{map.AxisY.Y, -map.AxisX.Y} / area, Vec2{-map.AxisY.X, map.AxisX.X} / area};
    // The new axes must be set by now, as Direction works with them.
    inverse.Origin = -inverse.Direction(map.Origin);
    return inverse;
}

}  // namespace tarvelo::engine
