#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/roster.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/terrain/terrain_shape.h"

namespace tarvelo::engine {

class DigableTerrain;
struct MeshVertex;

/// The solid outline of one column of a terrain. The terrain puts one of these on its object for each column.
class TerrainCollider : public Collider {
public:
    int ColumnIndex() const { return _column; }

private:
    friend class DigableTerrain;

    void Outline(Shape& shape) override;
    void Refresh() { Reshape(); }

    Ref<DigableTerrain> _terrain;
    int _column = 0;
};

/// Ground that shovels dig away: polygons with holes and islands, drawn with a tiled fill and a rim along every edge,
/// and solid through convex pieces, so that queries from inside the ground still find it. The outline is in the
/// object's own units; the colliders go on the same object, with its layer.
///
/// Fields: `points`; `fill`, a picture of `tileSize` units; `columnWidth`; `digable` (bedrock is not);
/// `grass`, `grassShade`, `rim`, `outline` (colours), `grassWidth`, `rimWidth`.
class DigableTerrain : public Renderer {
public:
    DigableTerrain();
    ~DigableTerrain() override;

    void Describe(Fields& fields) override;

    bool IsDigable() const { return _isDigable; }
    /// The upright box around it, in the world.
    Rect WorldBounds() const;
    const TerrainShape& Shape() const { return _shape; }

    /// Takes a polygon, given in the world, out of the ground, rebuilds the columns it changed and returns the area
    /// removed (in the terrain's own units).
    float Subtract(std::span<const Vec2> worldPolygon);

    void Draw(const Painter& world) override;

private:
    static constexpr engine::Color Hex(unsigned rgb) {
        return {static_cast<float>(rgb >> 16U & 255U) / 255, static_cast<float>(rgb >> 8U & 255U) / 255,
                static_cast<float>(rgb & 255U) / 255, 1};
    }

    struct ColumnMesh {
        std::vector<MeshVertex> Fill;
        std::vector<MeshVertex> Rim;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Build();
    void RebuildColumn(int index);
    void AddFill(const std::vector<Vec2>& piece, std::vector<MeshVertex>& mesh) const;
    void AddRim(const TerrainColumn& column, std::vector<MeshVertex>& mesh) const;

    std::vector<Vec2> _points;
    Sprite _fill;
    float _tileSize = 2;
    float _columnWidth = 2;
    bool _isDigable = true;
    engine::Color _grass = Hex(0x5fbf5a);
    engine::Color _grassShade = Hex(0x3f9645);
    engine::Color _rim = Hex(0x5a3d28);
    engine::Color _outline = Hex(0x23263a);
    float _grassWidth = 0.35F;
    float _rimWidth = 0.3F;

    TerrainShape _shape;
    std::vector<ColumnMesh> _meshes;
    std::vector<Ref<TerrainCollider>> _colliders;
    std::vector<Vec2> _scratch;
    RosterSeat _terrainSeat;
    bool _isBuilt = false;
};

/// The terrains that are switched on, in the order they came.
Roster<DigableTerrain>& Terrains();

}  // namespace tarvelo::engine
