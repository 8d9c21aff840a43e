#include "engine/carving/carving.h"

#include <algorithm>

#include "engine/carving/affine_inverse.h"
#include "engine/carving/convex_hull.h"
#include "engine/carving/stamp_paint.h"

namespace tarvelo::engine {

namespace {

constexpr float RimWidth = 0.04F;  // world units
constexpr int EdgeTexels = 5;
constexpr std::size_t MaxOutlineCorners = 8;

Vec2 SizeOf(const Pixmap& picture) { return {static_cast<float>(picture.Width), static_cast<float>(picture.Height)}; }

/// Reads a stamp's shape at points between -0.5 and 0.5, y up. Outside it there is nothing.
float CoverAt(const Pixmap& shape, Vec2 point) {
    if (!(std::abs(point.X) < 0.5F && std::abs(point.Y) < 0.5F)) return 0;
    const Vec2 texel = Vec2{0.5F + point.X, 0.5F - point.Y} * SizeOf(shape);
    const int x = std::min(static_cast<int>(texel.X), shape.Width - 1);
    const int y = std::min(static_cast<int>(texel.Y), shape.Height - 1);
    return static_cast<float>(shape.At(x, y).A) / 255;
}

PixelRect TexelsUnder(const Rect& area, const Pixmap& picture) {
    const Rect inside = area.Intersection({{}, SizeOf(picture)});
    if (!(inside.Size().X > 0 && inside.Size().Y > 0)) return {};
    const int left = static_cast<int>(inside.Min.X);
    const int top = static_cast<int>(inside.Min.Y);
    return {left, top, static_cast<int>(std::ceil(inside.Max.X)) - left,
            static_cast<int>(std::ceil(inside.Max.Y)) - top};
}

}  // namespace

Carving::Carving(const Pixmap& whole)
    : _whole(&whole),
      _window{0, 0, whole.Width, whole.Height},
      _pixels(whole),
      _solidCount(static_cast<int>(std::ranges::count_if(whole.Pixels, IsSolid))),
      _wholeSolidCount(_solidCount) {}

Carving::Carving(const Carving& origin, PixelRect area)
    : _whole(origin._whole),
      _window{origin._window.X + area.X, origin._window.Y + area.Y, area.Width, area.Height},
      _pixels(area.Width, area.Height),
      _wholeSolidCount(origin._wholeSolidCount) {}

float Carving::AlphaRatio() const {
    return static_cast<float>(_solidCount) / static_cast<float>(std::max(_wholeSolidCount, 1));
}

PixelRect Carving::Press(const StampMark& mark, const Affine& toWorld) {
    const Vec2 reach = mark.Paint == StampPaint::CutMinRGB ? mark.Size + Vec2{RimWidth, RimWidth} * 2 : mark.Size;
    const Vec2 corner{static_cast<float>(_window.X), static_cast<float>(_window.Y)};
    const Affine toRim =
        Inverse(Pose::From(mark.Position, mark.Angle, reach).Matrix()) * toWorld * Affine::Scaling({1, 1}, corner);
    const Vec2 rimToShape = reach / mark.Size;
    const PixelRect area = TexelsUnder(Inverse(toRim).Bounds(Rect::Around({}, {1, 1})), _pixels);

    const Pixmap& shape = mark.Shape.Pixels();
    for (int y = area.Y; y < area.Y + area.Height; ++y) {
        for (int x = area.X; x < area.X + area.Width; ++x) {
            Rgba& texel = _pixels.At(x, y);
            if (texel.A == 0 && mark.Paint != StampPaint::Heal) continue;
            const Vec2 point = toRim.Point({static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F});
            const StampCover cover{CoverAt(shape, point * rimToShape), CoverAt(shape, point)};
            if (cover.Shape == 0 && cover.Rim == 0) continue;
            _solidCount -= IsSolid(texel);
            texel = Painted(texel, _whole->At(_window.X + x, _window.Y + y), mark, cover);
            _solidCount += IsSolid(texel);
        }
    }
    return area;
}

std::vector<Carving> Carving::Divide(const PieceMap& map, Color edge) const {
    std::vector<PixelRect> areas(map.Count);
    for (int y = 0, index = 0; y < _pixels.Height; ++y) {
        for (int x = 0; x < _pixels.Width; ++x, ++index) {
            const int piece = map.Pieces[index];
            if (piece != PieceMap::Nowhere && _pixels.Pixels[index].A > 0) {
                areas[piece] = Union(areas[piece], {x, y, 1, 1});
            }
        }
    }
    std::vector<Carving> pieces;
    for (int piece = 0; piece < map.Count; ++piece) pieces.push_back(Extract(map, piece, areas[piece], edge));
    std::erase_if(pieces, [](const Carving& piece) { return piece._solidCount == 0; });
    std::ranges::stable_sort(pieces, std::greater{}, &Carving::SolidCount);
    return pieces;
}

Carving Carving::Extract(const PieceMap& map, int piece, PixelRect area, Color edge) const {
    Carving part(*this, area);
    for (int y = area.Y; y < area.Y + area.Height; ++y) {
        for (int x = area.X; x < area.X + area.Width; ++x) {
            if (map.Pieces[y * _pixels.Width + x] != piece) continue;
            const Rgba texel = _pixels.At(x, y);
            part._pixels.At(x - area.X, y - area.Y) = edge.A > 0 && IsAtEdge(map, x, y) ? Coated(texel, edge) : texel;
            part._solidCount += IsSolid(texel);
        }
    }
    return part;
}

bool Carving::IsAtEdge(const PieceMap& map, int x, int y) const {
    const auto pieceAt = [&](int column, int row) {
        return map
            .Pieces[std::clamp(row, 0, _pixels.Height - 1) * _pixels.Width + std::clamp(column, 0, _pixels.Width - 1)];
    };
    const int own = pieceAt(x, y);
    return pieceAt(x - EdgeTexels, y) != own || pieceAt(x + EdgeTexels, y) != own ||
           pieceAt(x, y - EdgeTexels) != own || pieceAt(x, y + EdgeTexels) != own;
}

std::vector<Vec2> Carving::Outline(int step) const {
    std::vector<Vec2> ends;
    for (int y = 0; y < _pixels.Height; y += step) {
        int left = 0;
        int right = _pixels.Width;
        while (left < right && !IsSolid(_pixels.At(left, y))) ++left;
        while (left < right && !IsSolid(_pixels.At(right - 1, y))) --right;
        if (left == right) continue;
        for (const int x : {left, right}) {
            ends.push_back({static_cast<float>(_window.X + x), static_cast<float>(_window.Y + y)});
        }
    }
    return ConvexHull(std::move(ends), MaxOutlineCorners);
}

PixelRect Union(PixelRect a, PixelRect b) {
    if (a.IsEmpty() || b.IsEmpty()) return a.IsEmpty() ? b : a;
    const int left = std::min(a.X, b.X);
    const int top = std::min(a.Y, b.Y);
    return {left, top, std::max(a.X + a.Width, b.X + b.Width) - left, std::max(a.Y + a.Height, b.Y + b.Height) - top};
}

}  // namespace tarvelo::engine
