#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/carving/carving.h"
#include "engine/core/pose.h"
#include "engine/render/atlas.h"
#include "engine/render/sprite_renderer.h"

namespace tarvelo::engine {

class CarvableSprite;

/// A mark that a `CarvableSprite` has been given to press ahead, on its pixels in place, in bands of rows that may be
/// pressed side by side on any threads. Until the sprite takes the mark with it, or gives it up, it keeps the pixels'
/// count as it was and puts the pixels back whenever something would read them. A sprite without pixels of its own
/// has the mark pressed on a fresh copy of its picture, which it adopts when it takes the mark: the copy comes first,
/// then its bands.
struct MarkAhead {
    static constexpr int BandRows = 16;

    bool IsFresh() const { return Picture != nullptr; }
    int BandCount() const { return (Area.Height + BandRows - 1) / BandRows; }
    std::size_t Bytes() const { return sizeof(Rgba) * Area.Width * Area.Height; }
    void PressBand(int band);
    /// Makes the fresh copy and finds the bands to press on it.
    void CopyFresh();

    CarvableSprite* Sprite = nullptr;  // until it takes the mark or gives it up
    std::uint64_t Edition = 0;         // of its pixels, when planned
    Carving* Pixels = nullptr;
    StampMark Mark;  // as the sprite takes it
    Affine TexelsToWorld;
    PixelRect Area;
    std::byte* Before = nullptr;  // room for the area's texels as they were, `Bytes` of it, given by the planner
    std::vector<int> Gained;      // solid texels, by band
    bool IsPressed = false;       // every band
    const Pixmap* Picture = nullptr;
    std::unique_ptr<Carving> Fresh;
};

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

    void Take(StampMark mark) { Take(mark, MarkToWorld(mark), nullptr); }

    /// The same, but where nothing has changed its pixels, its place or its size since it planned the mark, it counts
    /// what the plan pressed instead of pressing again. `markToWorld` is the mark's `MarkToWorld`, worked out once for
    /// every sprite it may reach.
    void Take(StampMark mark, const Affine& markToWorld, MarkAhead* plan);

    /// Whether it would take the mark, and so can plan it. One whose picture has not been rasterised, and cannot be,
    /// leaves the failure to the mark's own turn.
    bool CanPlanMark(const Affine& markToWorld) const;

    /// Plans to press the mark ahead, if it can. Before it presses, the plan needs room for its texels; it must stay
    /// where it is until the sprite takes the mark with it or gives it up.
    bool PlanMark(const StampMark& mark, const Affine& markToWorld, MarkAhead& plan);

    /// Puts its pixels back as they were before the plan it holds, if any.
    void GiveUpPlan();

    /// Where what is left of it lies in the world.
    Vec2 Centre() const;

    /// Gives it pixels of its own, if it has none yet.
    const Carving& OwnPixels();

    /// Its own pixels, if it has any. Reading them is safe beside other reads, on any thread, while nothing marks it.
    const Carving* Carved() const { return IsCarved() && _ahead == nullptr ? _carving.get() : nullptr; }

    /// Counts the changes of its pixels.
    std::uint64_t Edition() const { return _edition; }

    /// Keeps the first piece and hands each of the others to a copy, which it returns.
    /// If it has colliders itself, an outline of its piece takes their place.
    std::vector<Ref<CarvableSprite>> BreakInto(std::vector<Carving> pieces);

private:
    void ListPicturesToRasterise(std::vector<engine::Sprite>& pictures) const override;
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void DrawPicture(const Painter& painter, const Paint& paint) override;
    bool HasPlainPicture() const override { return !IsCarved(); }

    bool IsCarved() const { return _carving != nullptr && _carvedSprite == Sprite(); }
    bool LiesUnder(const Affine& markToWorld) const;
    void Adopt(Carving carving);
    void ReleaseRegion();
    bool HasSolidCollider() const;
    void FitCollider();
    Affine TexelsToPicture() const;
    Affine TexelsToPicture(const Pixmap& whole) const;
    Rect PictureArea() const;
    Affine PictureToWorld() const;

    int _coarseness = 2;
    float _markScale = 1;

    std::unique_ptr<Carving> _carving;
    engine::Sprite _carvedSprite;
    AtlasRegion _region;         // taken when the carving is first drawn
    PixelRect _changed;          // since it was last drawn
    std::uint64_t _edition = 0;  // counts the changes of its pixels
    MarkAhead* _ahead = nullptr;
    RosterSeat _carvableSeat;
};

/// The enabled ones.
Roster<CarvableSprite>& Carvables();

}  // namespace tarvelo::engine
