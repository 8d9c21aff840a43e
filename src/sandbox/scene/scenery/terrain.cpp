/*
 * Turns a line of points into a collider outline and meshes once, at creation, so that drawing
 * only paints what is stored. Outline edges that run to the right become slopes, the rest cliffs.
 * Slopes are split at tile borders into columns, and for the fill also into rows, so that texture
 * coordinates stay within one tile.
 */
#include "sandbox/scene/scenery/terrain.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr float CliffWidth = 0.06F;

using Polygon = std::vector<Vec2>;

/// The part of a convex polygon that is above that height (`side` 1) or below it (-1).
Polygon Cut(const Polygon& polygon, float height, float side) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        const bool keepsFrom = (from.Y - height) * side >= 0;
        const bool keepsTo = (to.Y - height) * side >= 0;
        if (keepsFrom) kept.push_back(from);
        // An edge that crosses the height adds the crossing point: from Y 1 to Y 5 at height 2 the
        // share is 1/4. The ends lie on different sides here, so the divisor is not zero.
        if (keepsFrom != keepsTo) kept.push_back(Lerp(from, to, (height - from.Y) / (to.Y - from.Y)));
    }
    return kept;
}

void AddFan(std::vector<MeshVertex>& mesh, const std::vector<MeshVertex>& corners) {
    // Corners 0 to 3 give the triangles 0-1-2 and 0-2-3; fewer than three corners, as from an
    // empty cut, give none.
    for (std::size_t i = 2; i < corners.size(); ++i) mesh.insert(mesh.end(), {corners[0], corners[i - 1], corners[i]});
}

/// Pictures in an atlas do not wrap, so a slope is cut wherever one tile ends. `add` gets each piece's ends, and the
/// left side of its tile.
template <class Add>
void ForEachColumn(Vec2 from, Vec2 to, float tileWidth, Add add) {
    const auto pointAt = [=](float x) { return Lerp(from, to, InverseLerp(from.X, to.X, x)); };
    // Tiles are counted from x = 0, not from the slope's start, so the pattern runs on across
    // neighbouring slopes. With tiles 2 wide, a slope from 5 to 9 starts at left 4 and gives the
    // pieces 5-6, 6-8 and 8-9.
    for (float left = std::floor(from.X / tileWidth) * tileWidth; left < to.X; left += tileWidth) {
        add(pointAt(std::max(left, from.X)), pointAt(std::min(left + tileWidth, to.X)), left);
    }
}

}  // namespace

void Terrain::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Required("points", _points);
    fields.Optional("bottom", _bottom);
    fields.Required("fill", _fill);
    fields.Required("edge", _edge);
    fields.Required("cliff", _cliff);
}

void Terrain::OnCreate() {
    if (_points.empty()) return;
    Polygon outline = _points;
    outline.insert(outline.begin(), {_points.front().X, _bottom});
    outline.push_back({_points.back().X, _bottom});
    // The side walls are vertical and so become cliffs; the bottom, which closes the shape, is not
    // visited and gets no picture.
    for (std::size_t i = 1; i < outline.size(); ++i) {
        outline[i - 1].X < outline[i].X ? AddSlope(outline[i - 1], outline[i]) : AddCliff(outline[i - 1], outline[i]);
    }
    Object().GetComponent<PolygonCollider>()->SetPoints(std::move(outline));
}

void Terrain::AddSlope(Vec2 from, Vec2 to) {
    const Vec2 tile = _fill.Size() / Sprite::PixelsPerUnit;
    ForEachColumn(from, to, tile.X, [&](Vec2 start, Vec2 end, float left) {
        const Polygon column{{start.X, _bottom}, {end.X, _bottom}, end, start};
        // Rows are aligned to y = 0 in the same way: a bottom of -16 with tiles 3 high starts at
        // -18, and the column's own floor limits what is drawn.
        for (float floor = std::floor(_bottom / tile.Y) * tile.Y; floor < std::max(start.Y, end.Y); floor += tile.Y) {
            std::vector<MeshVertex> corners;
            for (const Vec2 corner : Cut(Cut(column, floor, 1), floor + tile.Y, -1)) {
                corners.push_back({corner, (corner - Vec2{left, floor}) / tile});
            }
            AddFan(_fillMesh, corners);
        }
    });

    // The offsets are vertical only, so the edge strip leans with the slope and keeps its height.
    const Vec2 low{0, _edge.Bounds().Min.Y / Sprite::PixelsPerUnit};
    const Vec2 high{0, _edge.Bounds().Max.Y / Sprite::PixelsPerUnit};
    const float width = _edge.Size().X / Sprite::PixelsPerUnit;
    ForEachColumn(from, to, width, [&](Vec2 start, Vec2 end, float left) {
        const float first = (start.X - left) / width;
        const float last = (end.X - left) / width;
        AddFan(
            _edgeMesh,
            {{start + low, {first, 0}}, {end + low, {last, 0}}, {end + high, {last, 1}}, {start + high, {first, 1}}});
    });
}

void Terrain::AddCliff(Vec2 from, Vec2 to) {
    const auto [low, high] = std::minmax(from.Y, to.Y);
    const float half = CliffWidth / 2;
    _cliffs.push_back({{from.X - half, low - half}, {from.X + half, high + half}});
}

void Terrain::Draw(const Painter& world) {
    const Painter painter = InOwnSpace(world);
    painter.Triangles(_fill.Region(), _fillMesh, OwnPaint());
    painter.Triangles(_edge.Region(), _edgeMesh, OwnPaint());
    for (const Rect& face : _cliffs) painter.Quad(_cliff.Region(), face, OwnPaint());
}

}  // namespace tarvelo::sandbox
