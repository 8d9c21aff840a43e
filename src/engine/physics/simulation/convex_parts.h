#pragma once

#include <vector>

#include "engine/core/math.h"

namespace tarvelo::engine {

/// Cuts an outline into counter-clockwise convex polygons of at most `maxCorners` corners each.
/// An outline without an area gives none, and one that crosses itself gives what can be made of it.
std::vector<std::vector<Vec2>> SplitIntoConvexParts(std::vector<Vec2> outline, std::size_t maxCorners);

}  // namespace tarvelo::engine
