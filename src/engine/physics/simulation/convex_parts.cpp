#include "engine/physics/simulation/convex_parts.h"

#include <algorithm>

namespace tarvelo::engine {
namespace {

using Polygon = std::vector<Vec2>;

/// A corner of a polygon, with its two neighbours.
struct Corner {
    Corner(const Polygon& polygon, std::size_t index)
        : Before(polygon[(index + polygon.size() - 1) % polygon.size()]),
          At(polygon[index]),
          After(polygon[(index + 1) % polygon.size()]) {}

    /// Positive where a counter-clockwise outline is convex.
    float Turn() const { return Cross(At - Before, After - At); }

    bool Encloses(Vec2 point) const {
        return point != Before && point != At && point != After && Cross(At - Before, point - Before) >= 0 &&
               Cross(After - At, point - At) >= 0 && Cross(Before - After, point - After) >= 0;
    }

    Vec2 Before;
    Vec2 At;
    Vec2 After;
};

bool IsClockwise(const Polygon& polygon) {
    float area = 0;
    for (std::size_t i = 2; i < polygon.size(); ++i)
        area += Cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
    return area < 0;
}

bool IsConvex(const Polygon& polygon) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        if (Corner(polygon, i).Turn() < 0) return false;
    }
    return true;
}

bool IsEar(const Polygon& outline, const Corner& corner) {
    return corner.Turn() > 0 && std::ranges::none_of(outline, [&](Vec2 point) { return corner.Encloses(point); });
}

/// The corners from the end of that edge round to its start; none when the polygon has no such edge.
Polygon OpenedAt(const Polygon& polygon, Vec2 from, Vec2 to) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        if (polygon[i] != to || Corner(polygon, i).Before != from) continue;
        Polygon opened(polygon.size());
        std::ranges::rotate_copy(polygon, polygon.begin() + static_cast<std::ptrdiff_t>(i), opened.begin());
        return opened;
    }
    return {};
}

/// Grows `part` by the neighbour across that edge of it, if the result is still fit to be a part.
void AbsorbNeighbour(Polygon& part, Vec2 from, Vec2 to, std::vector<Polygon>& others, std::size_t maxCorners) {
    for (auto other = others.begin(); other != others.end(); ++other) {
        const Polygon beyond = OpenedAt(*other, to, from);
        if (beyond.empty()) continue;

        Polygon joined = OpenedAt(part, from, to);
        joined.insert(joined.end(), beyond.begin() + 1, beyond.end() - 1);
        if (joined.size() <= maxCorners && IsConvex(joined)) {
            part = std::move(joined);
            others.erase(other);
        }
        return;
    }
}

}  // namespace

std::vector<Polygon> SplitIntoConvexParts(Polygon outline, std::size_t maxCorners) {
    if (IsClockwise(outline)) std::ranges::reverse(outline);

    std::vector<Polygon> parts;
    std::size_t index = 0;
    std::size_t misses = 0;
    while (outline.size() >= 3) {
        index = (index + 1) % outline.size();
        const Corner corner(outline, index);
        if (IsEar(outline, corner)) {
            Polygon part{corner.Before, corner.At, corner.After};
            AbsorbNeighbour(part, corner.Before, corner.At, parts, maxCorners);
            AbsorbNeighbour(part, corner.At, corner.After, parts, maxCorners);
            parts.push_back(std::move(part));
        } else if (corner.Turn() != 0 && ++misses <= outline.size()) {
            // Only an outline that crosses itself runs out of ears, and then it loses a corner.
            continue;
        }
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(index));
        misses = 0;
    }
    return parts;
}

}  // namespace tarvelo::engine
