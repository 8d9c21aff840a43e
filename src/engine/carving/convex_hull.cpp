/*
 * Sorts the points and walks them once each way, keeping corners that turn to the positive side;
 * the two walks joined make the polygon. Corners over the limit then go one at a time, so the
 * result may leave some points outside.
 */
#include "engine/carving/convex_hull.h"

#include <algorithm>
#include <ranges>

namespace tarvelo::engine {

namespace {

float Turn(Vec2 from, Vec2 corner, Vec2 to) { return Cross(corner - from, to - corner); }

/// Adds one side of the hull, without its last point, which starts the other side.
template <class Points>
void AddSide(std::vector<Vec2>& hull, const Points& sorted) {
    // Corners before this belong to the other side and must not be popped.
    const std::size_t start = hull.size();
    for (const Vec2 point : sorted) {
        while (hull.size() >= start + 2 && Turn(hull[hull.size() - 2], hull.back(), point) <= 0) hull.pop_back();
        hull.push_back(point);
    }
    hull.pop_back();
}

void DropFlattestCorner(std::vector<Vec2>& hull) {
    const std::size_t count = hull.size();
    const auto area = [&](std::size_t i) {
        return Turn(hull[(i + count - 1) % count], hull[i], hull[(i + 1) % count]);
    };
    // A corner's turn is twice the area of the triangle lost with it.
    const std::size_t flattest = std::ranges::min(std::views::iota(std::size_t{0}, count), {}, area);
    hull.erase(hull.begin() + static_cast<std::ptrdiff_t>(flattest));
}

}  // namespace

std::vector<Vec2> ConvexHull(std::vector<Vec2> points, std::size_t maxCorners) {
    if (points.empty()) return {};
    std::ranges::sort(points, {}, [](Vec2 point) { return std::pair(point.X, point.Y); });
    std::vector<Vec2> hull;
    AddSide(hull, points);
    AddSide(hull, points | std::views::reverse);
    // Points on one line leave just their two ends.
    if (hull.size() < 3) return {};
    while (hull.size() > maxCorners) DropFlattestCorner(hull);
    return hull;
}

}  // namespace tarvelo::engine
