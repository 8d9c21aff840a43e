#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace tarvelo::engine {

/// One vertical slice of a terrain, as it now stands, in the terrain's own units.
struct TerrainColumn {
    float Left = 0;
    float Right = 0;
    /// The outlines as cut: outer ones counter-clockwise, holes clockwise, so the ground is always on the left.
    std::vector<std::vector<Vec2>> Outlines;
    /// The same ground cut further, into convex polygons of a few corners each.
    std::vector<std::vector<Vec2>> ConvexParts;
    /// The same ground again, without holes, for meshes.
    std::vector<std::vector<Vec2>> Pieces;
    /// The ground as triangles, three corners each, cut at the tiles of the fill; `Uvs` are fractions of a tile.
    std::vector<Vec2> Triangles;
    std::vector<Vec2> Uvs;
};

/// Ground with holes and islands, kept in columns so that a dig rebuilds only the columns it reaches.
/// Coordinates are held as whole micro-units, so that cuts are exact and repeatable.
class TerrainShape {
public:
    TerrainShape();
    ~TerrainShape();
    TerrainShape(TerrainShape&&) noexcept;
    TerrainShape& operator=(TerrainShape&&) noexcept;

    /// Starts over from one outline that does not cross itself, wound either way.
    void Reset(std::span<const Vec2> outline, float columnWidth, float tileSize, std::size_t maxCorners);

    /// Takes the polygon away from the ground and returns the area that it removed.
    float Subtract(std::span<const Vec2> polygon);

    Rect Bounds() const { return _bounds; }
    int ColumnCount() const { return static_cast<int>(_columns.size()); }
    const TerrainColumn& Column(int index) const { return _columns.at(index); }
    /// Columns changed since this was last asked, each once.
    std::vector<int> TakeChanged();

    /// Whether a point lies on the outline that the ground started from.
    bool IsOnFirstOutline(Vec2 point, float tolerance) const;

private:
    struct Paths;

    void Rebuild(int index);

    std::unique_ptr<Paths> _paths;  // per column
    std::vector<TerrainColumn> _columns;
    std::vector<Vec2> _firstOutline;
    std::vector<bool> _isChanged;
    std::vector<int> _changed;
    Rect _bounds;
    float _columnWidth = 1;
    float _tileSize = 1;
    std::size_t _maxCorners = 8;
};

}  // namespace tarvelo::engine
