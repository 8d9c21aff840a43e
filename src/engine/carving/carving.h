#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/carving/stamp_mark.h"
#include "engine/core/pose.h"
#include "engine/render/pixmap.h"

namespace tarvelo::engine {

/// Says for each texel of a `Carving`, row by row, which piece it goes to.
struct PieceMap {
    static constexpr std::uint8_t Nowhere = 255;

    std::vector<std::uint8_t> Pieces;
    int Count = 0;
};

/// What is left of a picture: an editable copy of one window of it. Points are in the texels of the whole picture,
/// from its top left. That picture must outlive it.
class Carving {
public:
    explicit Carving(const Pixmap& whole);

    static bool IsSolid(Rgba texel) { return texel.A >= FaintestSolid; }

    const Pixmap& Whole() const { return *_whole; }
    const Pixmap& Pixels() const { return _pixels; }
    PixelRect Window() const { return _window; }

    /// The share of the whole picture's solid texels that are here.
    float AlphaRatio() const;
    int SolidCount() const { return _solidCount; }

    /// Presses paint eight texels at once where the processor can. Turned off, they paint the very same texels, four at
    /// a time. For comparing the two.
    static void AllowEightAtOnce(bool allowed);

    /// Applies a mark that lies at `toWorld` of the texels. Returns the part of `Pixels` under it, changed or not.
    PixelRect Press(const StampMark& mark, const Affine& toWorld);

    /// The part of `Pixels` that `Press` would return.
    PixelRect Reach(const StampMark& mark, const Affine& toWorld) const;

    /// Presses the rows `rows` of `Reach` in place, as `Press` would, after copying their texels to `before`, if any,
    /// and returns the solid texels gained without counting them: the caller counts them or restores the rows. Calls on
    /// other rows or other carvings may run side by side.
    int PressAhead(const StampMark& mark, const Affine& toWorld, PixelRect rows, std::byte* before);
    void Count(int gained) { _solidCount += gained; }
    void Restore(PixelRect area, const std::byte* before);

    /// The pieces that have anything solid in them, the largest first. Where two touch they get an edge in that colour.
    std::vector<Carving> Divide(const PieceMap& map, Color edge = Color::Clear()) const;

    /// A convex polygon of a few corners around the solid texels, found by looking at every `step`th row.
    std::vector<Vec2> Outline(int step) const;

private:
    static constexpr std::uint8_t FaintestSolid = 32;

    static int CountSolid(std::span<const Rgba> texels);

    Carving(const Carving& origin, PixelRect area);

    std::ptrdiff_t Index(int x, int y) const { return static_cast<std::ptrdiff_t>(y) * _pixels.Width + x; }
    Affine WindowToWorld(const Affine& toWorld) const;
    PixelRect AreaUnder(const StampMark& mark, const Affine& windowToWorld) const;

    /// Paints `area` of `Pixels` where it lies at `texels`, rows `stride` apart, and returns the solid texels gained.
    int PressOn(const StampMark& mark, const Affine& windowToWorld, PixelRect area, Rgba* texels, int stride) const;
    template <StampPaint Paint>
    int PressAs(const StampMark& mark, const Affine& windowToWorld, PixelRect area, Rgba* texels, int stride) const;

    Carving Extract(const PieceMap& map, int piece, PixelRect area, Color edge) const;
    bool IsAtEdge(const PieceMap& map, int x, int y) const;

    const Pixmap* _whole;
    PixelRect _window;
    Pixmap _pixels;
    int _solidCount = 0;
    int _wholeSolidCount = 0;
};

/// The smallest rectangle around both.
PixelRect Union(PixelRect a, PixelRect b);

}  // namespace tarvelo::engine
