/*
 * Gives each column of a TerrainShape a mesh and a collider, and keeps both in step with the shape
 * as ground is dug away. Build creates them once, under the column's own index. Subtract brings a
 * world polygon into local space, cuts the shape, and then rebuilds just the columns that
 * TakeChanged reports. Until Build has finished, Subtract returns 0.
 */
#include "engine/terrain/digable_terrain.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/physics/simulation/shape.h"
#include "engine/render/atlas.h"
#include "engine/render/painter.h"

namespace tarvelo::engine {

namespace {

constexpr float OutlineWidth = 0.07F;
constexpr float FirstOutlineTolerance = 0.01F;
constexpr float UpwardFacing = 0.35F;  // the least upward part of an edge's normal that carries grass

// Two triangles, a b c and a c d, so the corners must go round in order. The fixed texture point
// leaves the colour to the vertices.
void AddQuad(std::vector<MeshVertex>& mesh, Vec2 a, Vec2 b, Vec2 c, Vec2 d, engine::Color color) {
    for (const Vec2 corner : {a, b, c, a, c, d}) mesh.push_back({corner, {0.5F, 0.5F}, color});
}

}  // namespace

void TerrainCollider::Outline(engine::Shape& shape) {
    if (!_terrain) return;
    // Build passes Shape::MaxCorners to Reset as the corner limit for these parts.
    for (const auto& part : _terrain->Shape().Column(_column).ConvexParts) shape.AddPolygon(part);
}

DigableTerrain::DigableTerrain() = default;
DigableTerrain::~DigableTerrain() = default;

void DigableTerrain::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Required("points", _points);
    fields.Optional("fill", _fill);
    fields.Optional("tileSize", _tileSize);
    fields.Optional("columnWidth", _columnWidth);
    fields.Optional("digable", _isDigable);
    fields.Optional("grass", _grass);
    fields.Optional("grassShade", _grassShade);
    fields.Optional("rim", _rim);
    fields.Optional("outline", _outline);
    fields.Optional("grassWidth", _grassWidth);
    fields.Optional("rimWidth", _rimWidth);
}

void DigableTerrain::OnCreate() { Build(); }

void DigableTerrain::OnEnable() {
    Renderer::OnEnable();
    Terrains().Join(*this, _terrainSeat);
}

void DigableTerrain::OnDisable() {
    Terrains().Leave(_terrainSeat);
    Renderer::OnDisable();
}

void DigableTerrain::Build() {
    _shape.Reset(_points, _columnWidth, _tileSize, engine::Shape::MaxCorners);
    // RebuildColumn writes into _meshes by index, so the list must have its full size before the
    // loop.
    _meshes.assign(_shape.ColumnCount(), {});
    for (int i = 0; i < _shape.ColumnCount(); ++i) {
        RebuildColumn(i);
        const Ref<DigableTerrain> self = this;
        _colliders.push_back(Object().AddComponent<TerrainCollider>([&](TerrainCollider& collider) {
            collider._terrain = self;
            collider._column = i;
        }));
    }
    _shape.TakeChanged();
    _isBuilt = true;
}

Rect DigableTerrain::WorldBounds() const {
    const Rect local = _shape.Bounds();
    Rect world{Object().ToWorld(local.Min), Object().ToWorld(local.Min)};
    // A turned object can have its extremes at any corner. Turned by 45 degrees, a 2 by 2 box has
    // Min and Max one above the other; only the other two corners give it its width of about 2.83.
    for (const Vec2 corner : {local.Max, Vec2{local.Min.X, local.Max.Y}, Vec2{local.Max.X, local.Min.Y}}) {
        world = world.Including(Object().ToWorld(corner));
    }
    return world;
}

float DigableTerrain::Subtract(std::span<const Vec2> worldPolygon) {
    if (!_isBuilt) return 0;
    _scratch.clear();
    for (const Vec2 point : worldPolygon) _scratch.push_back(Object().ToLocal(point));
    const float removed = _shape.Subtract(_scratch);
    for (const int index : _shape.TakeChanged()) {
        RebuildColumn(index);
        // The mesh is rebuilt even where the column's collider is gone.
        if (index < static_cast<int>(_colliders.size()) && _colliders[index]) _colliders[index]->Refresh();
    }
    return removed;
}

void DigableTerrain::RebuildColumn(int index) {
    const TerrainColumn& column = _shape.Column(index);
    ColumnMesh& mesh = _meshes[index];
    mesh.Fill.clear();
    mesh.Rim.clear();
    for (std::size_t i = 0; i < column.Triangles.size(); ++i) {
        mesh.Fill.push_back({column.Triangles[i], column.Uvs[i], engine::Color::White()});
    }
    AddRim(column, mesh.Rim);
}

void DigableTerrain::AddRim(const TerrainColumn& column, std::vector<MeshVertex>& mesh) const {
    // Ten steps of the shape's grid of 0.0001, which absorbs the rounding of the cuts.
    constexpr float OnBorder = 1e-3F;
    for (const auto& outline : column.Outlines) {
        const std::size_t count = outline.size();
        for (std::size_t i = 0; i < count; ++i) {
            const Vec2 a = outline[i];
            const Vec2 b = outline[(i + 1) % count];
            // The cut between two columns is no edge of the ground.
            const bool onLeft = std::abs(a.X - column.Left) < OnBorder && std::abs(b.X - column.Left) < OnBorder;
            const bool onRight = std::abs(a.X - column.Right) < OnBorder && std::abs(b.X - column.Right) < OnBorder;
            if (onLeft || onRight || a == b) continue;
            const Vec2 along = (b - a).Normalized();
            // An edge that runs left, (-1, 0), gives (0, 1): it is a top edge and faces up. Holes
            // wind the other way round, so there too this points out of the ground.
            const Vec2 outward{along.Y, -along.X};  // the ground lies on the left
            const bool isFirst = _shape.IsOnFirstOutline((a + b) / 2, FirstOutlineTolerance);
            if (isFirst && outward.Y > UpwardFacing) {
                const Vec2 down = outward * -_grassWidth;
                // With a width of 0.35 the grass covers the outer 0.1575, and the shade, added
                // before it, shows from there down to 0.35.
                const Vec2 shade = outward * -(_grassWidth * 0.45F);
                AddQuad(mesh, a, b, b + down, a + down, _grassShade);
                AddQuad(mesh, a, b, b + shade, a + shade, _grass);
            } else if (!isFirst) {
                const Vec2 in = outward * -_rimWidth;
                AddQuad(mesh, a, b, b + in, a + in, _rim);
            }
            // Centred on the edge and longer by half its width at both ends, so that neighbouring
            // lines overlap at corners: an edge of 1 gives 1.07 by 0.07.
            const Vec2 line = outward * (OutlineWidth / 2);
            AddQuad(mesh, a - along * (OutlineWidth / 2) + line, b + along * (OutlineWidth / 2) + line,
                    b + along * (OutlineWidth / 2) - line, a - along * (OutlineWidth / 2) - line, _outline);
        }
    }
}

void DigableTerrain::Draw(const Painter& world) {
    const Painter painter = InOwnSpace(world);
    const Paint paint = OwnPaint();
    const AtlasRegion& fill = _fill ? _fill.Region() : Textures().White();
    // All fills come before any rim, or a column's fill could cover the line that its neighbour
    // draws across their border.
    for (const ColumnMesh& mesh : _meshes) painter.Triangles(fill, mesh.Fill, paint);
    for (const ColumnMesh& mesh : _meshes) painter.Triangles(Textures().White(), mesh.Rim, paint);
}

}  // namespace tarvelo::engine
