#pragma once

#include "engine/render/drawing_memo.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace tarvelo::engine {

/// Where a partly filled image starts. The round ones start at the top.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, CounterClockwise };

/// A sprite over its rectangle, or without one a plain colour. A sprite that has a border is drawn as a nine-slice.
/// Fields: `sprite`, `color`, `keepAspect`, `tiled`, `pixelSize` (scales the tiles or the border),
/// `fill`, `fillFrom`, `blocksRays` (true by default).
class Image : public Graphic {
public:
    Image() : Graphic(true) {}

    void Describe(Fields& fields) override;
    void Draw(const Painter& world) override;

    engine::Sprite Sprite() const { return _sprite; }
    void SetSprite(engine::Sprite sprite) { _sprite = sprite; }

    /// How much of it shows, 0..1.
    float Fill() const { return _fill; }
    void SetFill(float fill) { _fill = Clamp01(fill); }

    /// Slides a tiled pattern, in tiles: a rising offset moves it left and down.
    Vec2 TileOffset() const { return _tileOffset; }
    void SetTileOffset(Vec2 offset) { _tileOffset = offset; }

private:
    Rect PictureArea() const;
    void DrawWhole(const Painter& painter, const Rect& area) const;
    void DrawStraightFill(const Painter& painter, const Rect& area) const;
    void DrawRoundFill(const Painter& painter, const Rect& area) const;
    const AtlasRegion& Picture() const;
    bool IsSliced() const;

    engine::Sprite _sprite;
    bool _keepsAspect = false;
    bool _isTiled = false;
    float _pixelSize = 1;
    float _fill = 1;
    FillFrom _fillFrom = FillFrom::Left;
    Vec2 _tileOffset;

    DrawingMemo _memo;
};

}  // namespace tarvelo::engine
