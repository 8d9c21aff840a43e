#pragma once

#include <memory>
#include <vector>

#include "engine/core/pose.h"
#include "engine/render/atlas.h"
#include "engine/render/sprite_renderer.h"

namespace tarvelo::engine {

class Carving;
struct StampMark;

/// A sprite that stamps can cut and paint, and that a `Splitter` or a `Fracturer` can break up. It shares its picture
/// until the first mark. Its file's original rasterises that picture as it loads, so that no first wound has to. Giving
/// it another sprite makes it whole again.
///
/// Fields: `coarseness`, and `markScale`, by which a lower layer takes smaller marks, so that it shows inside a wound.
class CarvableSprite : public SpriteRenderer {
public:
    /// At once, whenever a mark overlaps it, even on a spot that is gone.
    Event<> Modified;

    /// For each piece that has come off: a copy of this object, beside it, with a collider of its own.
    Event<CarvableSprite&> Split;

    CarvableSprite();
    ~CarvableSprite() override;

    void Describe(Fields& fields) override;

    /// The share of the sprite's opaque pixels that are still here.
    float AlphaRatio() const;

    /// Islands and outlines are found on a grid whose cells double with each step. The picture stays as sharp.
    void SetCoarseness(int steps) { _coarseness = steps; }
    int CellSize() const;

    /// Does the slow work of the first mark ahead of it.
    void Prepare() const { Sprite().Pixels(); }

    void Take(StampMark mark);

    /// Where what is left of it lies in the world.
    Vec2 Centre() const;

    /// Gives it pixels of its own, if it has none yet.
    const Carving& OwnPixels();

    /// Keeps the first piece and hands each of the others to a copy, which it returns.
    /// If it has colliders itself, an outline of its piece takes their place.
    std::vector<Ref<CarvableSprite>> BreakInto(std::vector<Carving> pieces);

private:
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { ReleaseRegion(); }
    void DrawPicture(const Painter& painter, const Paint& paint) override;
    bool HasPlainPicture() const override { return !IsCarved(); }

    bool IsCarved() const { return _carving != nullptr && _carvedSprite == Sprite(); }
    void Adopt(Carving carving);
    void ReleaseRegion();
    bool HasSolidCollider() const;
    void FitCollider();
    Affine TexelsToPicture() const;
    Rect PictureArea() const;
    Affine PictureToWorld() const;

    int _coarseness = 2;
    float _markScale = 1;

    std::unique_ptr<Carving> _carving;
    engine::Sprite _carvedSprite;
    AtlasRegion _region;  // taken when the carving is first drawn
    PixelRect _changed;   // since it was last drawn
    RosterSeat _carvableSeat;
};

/// The enabled ones.
Roster<CarvableSprite>& Carvables();

}  // namespace tarvelo::engine
