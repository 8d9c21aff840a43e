/*
 * Keeps ground as integer polygons cut into upright columns, so that a dig recomputes only the
 * columns it changes. The paths in _paths are what is cut; the outlines, pieces, convex parts and
 * triangles of a TerrainColumn are derived from them by Rebuild. Reset makes the columns from an
 * outline, and Subtract cuts the paths of those a polygon reaches, then calls Rebuild for the ones
 * that lost area. Their indices gather, without repeats, until TakeChanged collects them.
 */
#include "engine/terrain/terrain_shape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <polyclipping/clipper.hpp>
#include <utility>

#include "engine/physics/simulation/convex_parts.h"

namespace tarvelo::engine {

namespace {

using ClipperLib::cInt;
using ClipperLib::IntPoint;
using ClipperLib::Path;

constexpr double Scale = 10000;  // micro-units a world unit
constexpr int MaxHoleSplits = 24;
// A corner limit for parts that are only fanned into triangles; the convex parts kept in a column
// obey _maxCorners instead.
constexpr std::size_t FanCorners = 64;

// Rounds rather than truncates: 0.35F is stored slightly below 0.35, so truncating would give 3499
// and not 3500. Detail finer than 0.0001 is lost.
cInt ToInt(float value) { return static_cast<cInt>(std::llround(static_cast<double>(value) * Scale)); }
float ToFloat(cInt value) { return static_cast<float>(static_cast<double>(value) / Scale); }

Path ToPath(std::span<const Vec2> points) {
    Path path;
    path.reserve(points.size());
    for (const Vec2 point : points) path.push_back({ToInt(point.X), ToInt(point.Y)});
    return path;
}

std::vector<Vec2> ToPoints(const Path& path) {
    std::vector<Vec2> points;
    points.reserve(path.size());
    for (const IntPoint& point : path) points.push_back({ToFloat(point.X), ToFloat(point.Y)});
    return points;
}

Path Box(cInt left, cInt bottom, cInt right, cInt top) {
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

ClipperLib::Paths Clip(const ClipperLib::Paths& subject, const ClipperLib::Paths& clip, ClipperLib::ClipType type) {
    ClipperLib::Clipper clipper;
    clipper.StrictlySimple(true);
    clipper.AddPaths(subject, ClipperLib::ptSubject, true);
    if (!clip.empty()) clipper.AddPaths(clip, ClipperLib::ptClip, true);
    ClipperLib::Paths result;
    clipper.Execute(type, result, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    // Merges points about a diagonal grid step apart, which may leave a path with too few corners.
    // The next line drops those and slivers under one square step; it takes the absolute area
    // because a hole's is negative.
    ClipperLib::CleanPolygons(result, 1.415);
    std::erase_if(result, [](const Path& path) { return path.size() < 3 || std::abs(ClipperLib::Area(path)) < 1; });
    return result;
}

// Holes count as negative, so the sum is the net ground: a 4 by 4 square with a 1 by 1 hole gives
// 15.
double AreaOf(const ClipperLib::Paths& paths) {
    double area = 0;
    for (const Path& path : paths) area += ClipperLib::Area(path);
    return area / (Scale * Scale);
}

void Bounds(const ClipperLib::Paths& paths, cInt& left, cInt& right) {
    left = std::numeric_limits<cInt>::max();
    right = std::numeric_limits<cInt>::min();
    for (const Path& path : paths) {
        for (const IntPoint& point : path) {
            left = std::min(left, point.X);
            right = std::max(right, point.X);
        }
    }
}

// Cuts ground into pieces without holes, by splitting it down the middle of a hole until none is left.
void SplitHoles(const ClipperLib::Paths& ground, int depth, std::vector<Path>& pieces) {
    // The union goes into a tree because that shows the nesting: the children of an outer contour
    // are its holes, and the children of a hole are islands.
    ClipperLib::Clipper clipper;
    clipper.StrictlySimple(true);
    clipper.AddPaths(ground, ClipperLib::ptSubject, true);
    ClipperLib::PolyTree tree;
    clipper.Execute(ClipperLib::ctUnion, tree, ClipperLib::pftNonZero, ClipperLib::pftNonZero);

    std::vector<const ClipperLib::PolyNode*> outers(tree.Childs.begin(), tree.Childs.end());
    while (!outers.empty()) {
        const ClipperLib::PolyNode* outer = outers.back();
        outers.pop_back();
        if (outer->Contour.size() < 3) continue;
        for (const ClipperLib::PolyNode* hole : outer->Childs) {
            // Islands are handled as outers of their own, since the region cut below holds just
            // the outer and its holes.
            outers.insert(outers.end(), hole->Childs.begin(), hole->Childs.end());  // islands
        }
        // At the depth limit the contour is taken without its holes, so that the recursion ends;
        // the piece then covers them.
        if (outer->Childs.empty() || depth >= MaxHoleSplits) {
            pieces.push_back(outer->Contour);
            continue;
        }
        ClipperLib::Paths region{outer->Contour};
        for (const ClipperLib::PolyNode* hole : outer->Childs) region.push_back(hole->Contour);
        cInt holeLeft = 0;
        cInt holeRight = 0;
        Bounds({outer->Childs.front()->Contour}, holeLeft, holeRight);
        cInt left = 0;
        cInt right = 0;
        Bounds({outer->Contour}, left, right);
        // Cutting through the first hole opens it into a notch in both halves: a hole from 3 to 5
        // is cut at 4. Neither half still encloses it, so the splitting makes progress.
        const cInt middle = (holeLeft + holeRight) / 2;
        // Far beyond the ground, yet within the coordinates that Clipper accepts.
        const cInt bottom = std::numeric_limits<cInt>::min() / 4;
        const cInt top = std::numeric_limits<cInt>::max() / 4;
        for (const Path& half : {Box(left - 1, bottom, middle, top), Box(middle, bottom, right + 1, top)}) {
            const ClipperLib::Paths cut = Clip(region, {half}, ClipperLib::ctIntersection);
            if (!cut.empty()) SplitHoles(cut, depth + 1, pieces);
        }
    }
}

// Fills a piece with triangles, cut at the tiles, so that a picture that does not wrap can cover it.
void AddTriangles(const Path& piece, float tileSize, TerrainColumn& column) {
    cInt left = 0;
    cInt right = 0;
    Bounds({piece}, left, right);
    cInt bottom = std::numeric_limits<cInt>::max();
    cInt top = std::numeric_limits<cInt>::min();
    for (const IntPoint& point : piece) {
        bottom = std::min(bottom, point.Y);
        top = std::max(top, point.Y);
    }
    // Floor, not a plain cast, gives the right tile left of zero: with tiles of 2, -0.5 lies in
    // tile -1, whose origin is -2, and gets the texture coordinate 0.75. Tiles count from the
    // local origin, so the picture runs on across columns.
    const auto firstTile = [tileSize](cInt from) { return static_cast<int>(std::floor(ToFloat(from) / tileSize)); };
    for (int x = firstTile(left); static_cast<float>(x) * tileSize < ToFloat(right); ++x) {
        for (int y = firstTile(bottom); static_cast<float>(y) * tileSize < ToFloat(top); ++y) {
            const Vec2 origin{static_cast<float>(x) * tileSize, static_cast<float>(y) * tileSize};
            const Path tile =
                Box(ToInt(origin.X), ToInt(origin.Y), ToInt(origin.X + tileSize), ToInt(origin.Y + tileSize));
            for (const Path& cut : Clip({piece}, {tile}, ClipperLib::ctIntersection)) {
                for (const auto& part : SplitIntoConvexParts(ToPoints(cut), FanCorners)) {
                    // A fan around the first corner, which needs a convex part: 5 corners give 3
                    // triangles.
                    for (std::size_t i = 1; i + 1 < part.size(); ++i) {
                        for (const Vec2 corner : {part[0], part[i], part[i + 1]}) {
                            column.Triangles.push_back(corner);
                            column.Uvs.push_back((corner - origin) / tileSize);
                        }
                    }
                }
            }
        }
    }
}

}  // namespace

// Parallel to _columns: the same index means the same column in both.
struct TerrainShape::Paths {
    std::vector<ClipperLib::Paths> Columns;
};

TerrainShape::TerrainShape() : _paths(std::make_unique<Paths>()) {}
TerrainShape::~TerrainShape() = default;
TerrainShape::TerrainShape(TerrainShape&&) noexcept = default;
TerrainShape& TerrainShape::operator=(TerrainShape&&) noexcept = default;

void TerrainShape::Reset(std::span<const Vec2> outline, float columnWidth, float tileSize, std::size_t maxCorners) {
    // The lower limits here and for the column width keep the later divisions away from zero.
    _tileSize = std::max(tileSize, 0.1F);
    _firstOutline.assign(outline.begin(), outline.end());
    _columnWidth = std::max(columnWidth, 0.1F);
    _maxCorners = maxCorners;
    _paths->Columns.clear();
    _columns.clear();
    _isChanged.clear();
    _changed.clear();
    if (outline.size() < 3) {
        _bounds = {};
        return;
    }
    _bounds = Rect{outline.front(), outline.front()};
    for (const Vec2 point : outline) _bounds = _bounds.Including(point);

    // A union with nothing resolves an outline that crosses itself, and makes the result
    // independent of its winding.
    const ClipperLib::Paths whole = Clip({ToPath(outline)}, {}, ClipperLib::ctUnion);
    // The small allowance keeps rounding from adding a sliver: a width of 6.0001 in columns of 2
    // gives 3, not 4.
    const int count = std::max(1, static_cast<int>(std::ceil(_bounds.Size().X / _columnWidth - 1e-4F)));
    const cInt bottom = ToInt(_bounds.Min.Y) - 10;
    const cInt top = ToInt(_bounds.Max.Y) + 10;
    for (int i = 0; i < count; ++i) {
        const float left = _bounds.Min.X + static_cast<float>(i) * _columnWidth;
        // The last column takes what remains: a width of 7 in columns of 2 ends with one that is 1
        // wide.
        const float right = i + 1 == count ? _bounds.Max.X : left + _columnWidth;
        _paths->Columns.push_back(
            Clip(whole, {Box(ToInt(left), bottom, ToInt(right), top)}, ClipperLib::ctIntersection));
        _columns.push_back({.Left = left, .Right = right});
        _isChanged.push_back(false);
        // Needs the paths and the column at this index, so both are added first.
        Rebuild(i);
    }
}

float TerrainShape::Subtract(std::span<const Vec2> polygon) {
    if (polygon.size() < 3 || _columns.empty()) return 0;
    Rect area{polygon.front(), polygon.front()};
    for (const Vec2 point : polygon) area = area.Including(point);
    if (!area.Overlaps(_bounds)) return 0;

    const ClipperLib::Paths cutter{ToPath(polygon)};
    // With columns of 2 from 0, a polygon from 3 to 5 reaches columns 1 and 2.
    const int first = std::max(0, static_cast<int>(std::floor((area.Min.X - _bounds.Min.X) / _columnWidth)));
    const int last =
        std::min(ColumnCount() - 1, static_cast<int>(std::floor((area.Max.X - _bounds.Min.X) / _columnWidth)));
    double removed = 0;
    for (int i = first; i <= last; ++i) {
        ClipperLib::Paths& column = _paths->Columns[i];
        if (column.empty()) continue;
        const double before = AreaOf(column);
        ClipperLib::Paths after = Clip(column, cutter, ClipperLib::ctDifference);
        const double lost = before - AreaOf(after);
        // Far less than one square grid step, so nothing was really cut: the old paths stay and
        // the rebuild is spared.
        if (lost <= 1e-9) continue;
        removed += lost;
        column = std::move(after);
        Rebuild(i);
        if (!_isChanged[i]) {
            _isChanged[i] = true;
            _changed.push_back(i);
        }
    }
    return static_cast<float>(removed);
}

std::vector<int> TerrainShape::TakeChanged() {
    // The flags are found through the list, so they are reset before it is emptied.
    for (const int index : _changed) _isChanged[index] = false;
    return std::exchange(_changed, {});
}

bool TerrainShape::IsOnFirstOutline(Vec2 point, float tolerance) const {
    const std::size_t count = _firstOutline.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 a = _firstOutline[i];
        const Vec2 b = _firstOutline[(i + 1) % count];
        const Vec2 along = b - a;
        const float length = along.SquaredLength();
        // The nearest point of the edge, held between its ends: for an edge from 0 to 4, a point
        // at 5 gives 1.25, held to 1. An edge without length counts as its first point.
        const float t = length > 0 ? std::clamp(Dot(point - a, along) / length, 0.0F, 1.0F) : 0;
        if ((a + along * t - point).SquaredLength() <= tolerance * tolerance) return true;
    }
    return false;
}

void TerrainShape::Rebuild(int index) {
    TerrainColumn& column = _columns[index];
    const ClipperLib::Paths& paths = _paths->Columns[index];
    column.Outlines.clear();
    column.ConvexParts.clear();
    column.Pieces.clear();
    column.Triangles.clear();
    column.Uvs.clear();
    // Holes are kept here as outlines of their own, unlike in the pieces below, so that their
    // edges can be drawn.
    for (const Path& path : paths) column.Outlines.push_back(ToPoints(path));

    std::vector<Path> pieces;
    if (!paths.empty()) SplitHoles(paths, 0, pieces);
    for (const Path& piece : pieces) {
        std::vector<Vec2> points = ToPoints(piece);
        for (auto& part : SplitIntoConvexParts(points, _maxCorners)) column.ConvexParts.push_back(std::move(part));
        AddTriangles(piece, _tileSize, column);
        column.Pieces.push_back(std::move(points));
    }
}

}  // namespace tarvelo::engine
