#pragma once

#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace tarvelo::sandbox {

/// Solid ground under a line of `points`, from left to right, down to `bottom`. It shapes the `PolygonCollider` beside
/// it, fills itself with the tiles of `fill`, and lays `edge` along the top. Two points over each other make a cliff.
class Terrain : public engine::Renderer {
public:
    void Describe(engine::Fields& fields) override;
    void Draw(const engine::Painter& world) override;

private:
    void OnCreate() override;

    void AddSlope(engine::Vec2 from, engine::Vec2 to);
    void AddCliff(engine::Vec2 from, engine::Vec2 to);

    std::vector<engine::Vec2> _points;
    float _bottom = -16;
    engine::Sprite _fill;
    engine::Sprite _edge;
    engine::Sprite _cliff;  // stretched along a cliff's face

    std::vector<engine::MeshVertex> _fillMesh;
    std::vector<engine::MeshVertex> _edgeMesh;
    std::vector<engine::Rect> _cliffs;
};

}  // namespace tarvelo::sandbox
