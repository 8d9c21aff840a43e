#pragma once

#include <vector>

#include "engine/core/math.h"

namespace tarvelo::engine {

/// The convex polygon around the points, less the corners that matter least when there are too many.
/// Empty when they enclose no area.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points, std::size_t maxCorners);

}  // namespace tarvelo::engine
