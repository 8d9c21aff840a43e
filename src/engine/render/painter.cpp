/*
 * Turns quads, nine-slices, tiles and meshes into screen-space triangles at the end of a shared
 * `DrawList`. The sprite shapes are all cut into calls of `Quad`, which drops what the clip or the
 * tint hides, then maps corners to the screen and to the atlas page. Before vertices are added,
 * `Extend` must count them into a batch of the same page, clip and masking, or start one.
 * `DrawnSince` and `Repeat` let a caller copy such vertices and add them again in a later frame.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/render/atlas.h"
#include "engine/render/sprite.h"

namespace tarvelo::engine {
namespace {

Rgba Pack(Color color) {
#if defined(__SSE2__)
    // The same steps as below, four channels at once.
    __m128 channels = _mm_setr_ps(color.R, color.G, color.B, color.A);
    channels = _mm_min_ps(_mm_max_ps(channels, _mm_setzero_ps()), _mm_set1_ps(1));
    // Adding a half before the cut to whole numbers rounds to the nearest: 0.5 gives 127.5, then
    // 128. After the clamp nothing exceeds 255, so the saturating packs below change no value.
    channels = _mm_add_ps(_mm_mul_ps(channels, _mm_set1_ps(255)), _mm_set1_ps(0.5F));
    __m128i bytes = _mm_cvttps_epi32(channels);
    bytes = _mm_packs_epi32(bytes, bytes);
    bytes = _mm_packus_epi16(bytes, bytes);
    const auto packed = static_cast<std::uint32_t>(_mm_cvtsi128_si32(bytes));
    return {static_cast<std::uint8_t>(packed), static_cast<std::uint8_t>(packed >> 8),
            static_cast<std::uint8_t>(packed >> 16), static_cast<std::uint8_t>(packed >> 24)};
#else
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5F); };
    return {byte(color.R), byte(color.G), byte(color.B), byte(color.A)};
#endif
}

// The alpha here is a switch for the blending, 0 for additive and 1 otherwise; the alpha of `Dark`
// itself is not used.
Rgba PackDarkPoint(const Paint& paint) { return Pack(paint.Dark.WithAlpha(paint.IsAdditive ? 0 : 1)); }

// Fractions run upwards but the rows of a page run down, so y is flipped: in an area at Y 10 with
// height 20, a `uv.Y` of 1 gives row 10 and 0 gives row 30, before the division by the page size.
Vec2 TextureCoordinate(const AtlasRegion& picture, Vec2 uv) {
    const PixelRect& area = picture.Area;
    return Vec2{static_cast<float>(area.X) + uv.X * static_cast<float>(area.Width),
                static_cast<float>(area.Y) + (1 - uv.Y) * static_cast<float>(area.Height)} /
           Atlas::PageSize;
}

}  // namespace

bool Painter::MayShow(const Rect& area) const {
    // A pixel more on each side than the shapes' own test, which rounding cannot cross.
    constexpr Vec2 Margin{1, 1};
    const Rect bounds = _toScreen.Bounds(area);
    return _clip.Overlaps({bounds.Min - Margin, bounds.Max + Margin});
}

Painter Painter::ClippedTo(const Rect& area) const {
    Painter painter = *this;
    // `_clip` stays in screen pixels whatever space the painter draws in, so the area is mapped
    // first. Intersecting means that a nested clip can only shrink what shows.
    painter._clip = _clip.Intersection(_toScreen.Bounds(area));
    return painter;
}

Painter Painter::Tinted(Color tint) const {
    Painter painter = *this;
    painter._tint = _tint * tint;
    return painter;
}

Painter Painter::Masked(Masking masking) const {
    Painter painter = *this;
    painter._masking = masking;
    return painter;
}

void Painter::Quad(const AtlasRegion& picture, const Rect& area, const Paint& paint, const Rect& part) const {
    if (!_clip.Overlaps(_toScreen.Bounds(area))) return;
    const Rgba color = Pack(paint.Light * _tint);
    // Tested after packing, so an alpha that rounds to 0 is dropped too. Both this and the clip
    // test come before `Extend`, so that a quad that is not drawn starts no batch.
    if (color.A == 0) return;

    const Rgba darkPoint = PackDarkPoint(paint);
    // Each corner as `_toScreen.Point` and `TextureCoordinate(picture, part.At(...))` make it, with the products
    // and fractions that two corners share worked out once. Exactly the area's own edges, so that neighbouring quads
    // leave no crack.
    const Vec2 left = _toScreen.AxisX * area.Min.X;
    const Vec2 right = _toScreen.AxisX * area.Max.X;
    const Vec2 bottom = _toScreen.AxisY * area.Min.Y;
    const Vec2 top = _toScreen.AxisY * area.Max.Y;
    const Vec2 partSize = part.Size();
    const Vec2 uvMin = TextureCoordinate(picture, {part.Min.X + partSize.X * 0, part.Min.Y + partSize.Y * 0});
    const Vec2 uvMax = TextureCoordinate(picture, {part.Min.X + partSize.X * 1, part.Min.Y + partSize.Y * 1});
    const auto corner = [&](Vec2 x, Vec2 y, float u, float v) {
        return DrawList::Vertex{_toScreen.Origin + (x + y), {u, v}, color, darkPoint};
    };
    const DrawList::Vertex first = corner(left, bottom, uvMin.X, uvMin.Y);
    const DrawList::Vertex third = corner(right, top, uvMax.X, uvMax.Y);
    const std::array triangles{first, corner(right, bottom, uvMax.X, uvMin.Y), third, first,
                               third, corner(left, top, uvMin.X, uvMax.Y)};
    // This has to come before the insertion: a new batch takes the present length of the list as
    // its `FirstVertex`.
    Extend(picture.Page, 6);
    _list->Vertices.insert(_list->Vertices.end(), triangles.begin(), triangles.end());
}

void Painter::NineSlice(const Sprite& sprite, const Rect& area, float unitsPerPixel, const Paint& paint) const {
    const Rect border = sprite.Border();

    // In an area too small for the border, the border shrinks.
    const Vec2 fit = area.Size() / Max(border.Min + border.Max, {1, 1});
    // With borders of 10 on both sides and an area 10 wide, `fit.X` is 10 / 20, so at one unit per
    // pixel the scale falls to 0.5 and the borders meet in the middle. One scale serves both axes,
    // which keeps the corners in proportion.
    const float scale = std::min({unitsPerPixel, fit.X, fit.Y});
    const std::array edges{area.Min, area.Min + border.Min * scale, area.Max - border.Max * scale, area.Max};
    // The same four lines as fractions of the sprite: a border of 16 in a width of 64 cuts at 0,
    // 0.25, 0.75 and 1. They do not shrink with the area, so a small area still shows the whole
    // border.
    const std::array cuts{Vec2{}, border.Min / sprite.Size(), Vec2{1, 1} - border.Max / sprite.Size(), Vec2{1, 1}};

    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            // A column or row without extent is left out, such as the middle when the borders
            // meet, or the side of a sprite that has no border there.
            if (edges[x + 1].X <= edges[x].X || edges[y + 1].Y <= edges[y].Y) continue;
            Quad(sprite.Region(), {{edges[x].X, edges[y].Y}, {edges[x + 1].X, edges[y + 1].Y}}, paint,
                 {{cuts[x].X, cuts[y].Y}, {cuts[x + 1].X, cuts[y + 1].Y}});
        }
    }
}

void Painter::Tiled(const Sprite& sprite, const Rect& area, float unitsPerPixel, const Paint& paint) const {
    const Vec2 tile = sprite.Size() * unitsPerPixel;
    // A tile without extent would never move the loops below forward.
    if (tile.X <= 0 || tile.Y <= 0 || !_clip.Overlaps(_toScreen.Bounds(area))) return;

    // A top border, such as grass over earth, runs once along the top; the rows under it repeat what lies below it.
    const float border = std::clamp(sprite.Border().Max.Y * unitsPerPixel, 0.0F, tile.Y);
    // When the border takes up the whole tile, the rows under it would have a height of 0 and the
    // loop would not end, so the full tile repeats instead.
    const bool repeatsAll = tile.Y - border <= 0;
    for (float top = area.Max.Y; top > area.Min.Y;) {
        const bool isFirst = top == area.Max.Y;
        // With a tile 4 high, a border of 1 and an area 10 high, the rows are 4, 3 and 3 high;
        // those after the first start at 0.75 of the picture, just below the border.
        const float height = isFirst || repeatsAll ? tile.Y : tile.Y - border;
        const float uvTop = isFirst || repeatsAll ? 1 : 1 - border / tile.Y;
        for (float left = area.Min.X; left < area.Max.X; left += tile.X) {
            // Pieces at the right and bottom are cut to the area, and `shown` cuts the picture by
            // the same fraction, so it is cropped there and not squeezed.
            const Rect piece = Rect{{left, top - height}, {left + tile.X, top}}.Intersection(area);
            const Vec2 shown = piece.Size() / tile;
            Quad(sprite.Region(), piece, paint, {{0, uvTop - shown.Y}, {shown.X, uvTop}});
        }
        top -= height;
    }
}

void Painter::Triangles(const AtlasRegion& picture, std::span<const MeshVertex> vertices, const Paint& paint) const {
    const Color light = paint.Light * _tint;
    if (vertices.empty() || light.A <= 0) return;

    const Rgba darkPoint = PackDarkPoint(paint);
    Extend(picture.Page, static_cast<int>(vertices.size()));
    for (const MeshVertex& vertex : vertices) {
        _list->Vertices.push_back({_toScreen.Point(vertex.Position), TextureCoordinate(picture, vertex.Uv),
                                   Pack(vertex.Color * light), darkPoint});
    }
}

bool Painter::IsSameAs(const Painter& other) const {
    // Bytes are compared, not numbers: 0 and -0 count as different, which costs a `DrawingMemo` no
    // more than drawing afresh.
    const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    return _list == other._list && same(_toScreen, other._toScreen) && same(_clip, other._clip) &&
           same(_tint, other._tint) && _masking == other._masking;
}

std::optional<Painter::Drawn> Painter::DrawnSince(std::size_t first) const {
    const std::span<const DrawList::Vertex> vertices = std::span(_list->Vertices).subspan(first);
    // Having drawn nothing is a result too, and `Repeat` takes it. Leaving here also avoids asking
    // for the last batch of a list that may have none.
    if (vertices.empty()) return Drawn{0, {}};
    const DrawList::Batch& last = _list->Batches.back();
    // With `first` at 120, a last batch that starts at 126 means the drawing spans batches, and a
    // single `Page` could not describe it. One that starts at 90 holds all of it, along with
    // earlier shapes.
    if (static_cast<std::size_t>(last.FirstVertex) > first) return std::nullopt;
    return Drawn{last.Page, vertices};
}

void Painter::Repeat(const Drawn& drawn) const {
    // An empty drawing carries page 0, for which `Extend` could start a batch with nothing in it.
    if (drawn.Vertices.empty()) return;
    Extend(drawn.Page, static_cast<int>(drawn.Vertices.size()));
    _list->Vertices.insert(_list->Vertices.end(), drawn.Vertices.begin(), drawn.Vertices.end());
}

void Painter::StartBatch(int page) const {
    // The count starts at 0, and `Extend` adds to it right after this returns.
    _list->Batches.push_back({page, _clip, _masking, static_cast<int>(_list->Vertices.size()), 0});
}

}  // namespace tarvelo::engine
