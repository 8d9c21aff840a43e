#pragma once

#include "engine/core/math.h"

/// Both are squared: compare them with squared ranges.
namespace tarvelo::shell::Distance {

/// `depth` is the difference in z, where that counts.
constexpr float GetDistance(engine::Vec2 start, engine::Vec2 end, float depth = 0) {
    return (start - end).SquaredLength() + depth * depth;
}

constexpr float GetDistanceX(engine::Vec2 start, engine::Vec2 end) { return (start.X - end.X) * (start.X - end.X); }

}  // namespace tarvelo::shell::Distance
