#include "engine/carving/carving.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/carving/affine_inverse.h"
#include "engine/carving/brush.h"
#include "engine/carving/convex_hull.h"

namespace tarvelo::engine {

namespace {

constexpr float RimWidth = 0.04F;  // world units
constexpr int EdgeTexels = 5;
constexpr std::size_t MaxOutlineCorners = 8;

// In texels of the shape and of the picture: far more than rounding can stray.
constexpr float SpanMargin = 1;
constexpr float FlatRate = 1e-6F;

/// From the first to just before the second.
using ColumnSpan = std::pair<int, int>;

ColumnSpan Joined(ColumnSpan a, ColumnSpan b) {
    if (a.first >= a.second) return b;
    if (b.first >= b.second) return a;
    return {std::min(a.first, b.first), std::max(a.second, b.second)};
}

Vec2 SizeOf(const Pixmap& picture) { return {static_cast<float>(picture.Width), static_cast<float>(picture.Height)}; }

/// A mark's shape, as the texels of a picture see it.
class ShapeReader {
public:
    ShapeReader(const StampMark& mark, Vec2 size, const Affine& texelsToWorld) : _shape(mark.Shape.Pixels()) {
        const Affine toUnitSquare = Inverse(Pose::From(mark.Position, mark.Angle, size).Matrix()) * texelsToWorld;
        _toShape = Affine::Scaling(SizeOf(_shape) * Vec2{1, -1}, SizeOf(_shape) / 2) * toUnitSquare;
    }

    /// In the picture's texels.
    Rect Bounds() const { return Inverse(_toShape).Bounds({{}, SizeOf(_shape)}); }

    /// The columns of row `y`, within `from` and `to`, whose centres may fall on the shape: a few too many, never
    /// too few, whatever the rounding.
    ColumnSpan Columns(int y, int from, int to) const {
        const Vec2 start = _toShape.Point({static_cast<float>(from) + 0.5F, static_cast<float>(y) + 0.5F});
        float first = static_cast<float>(from);
        float last = static_cast<float>(to);
        const auto narrow = [&](float at, float rate, float size) {
            const float low = -SpanMargin - at;
            const float high = size + SpanMargin - at;
            if (std::abs(rate) < FlatRate) {
                if (low > 0 || high < 0) last = first;
                return;
            }
            const float enter = static_cast<float>(from) + low / rate;
            const float leave = static_cast<float>(from) + high / rate;
            first = std::max(first, std::min(enter, leave) - SpanMargin);
            last = std::min(last, std::max(enter, leave) + SpanMargin);
        };
        narrow(start.X, _toShape.AxisX.X, SizeOf(_shape).X);
        narrow(start.Y, _toShape.AxisX.Y, SizeOf(_shape).Y);
        if (!(first < last)) return {from, from};
        return {static_cast<int>(std::floor(first)), static_cast<int>(std::ceil(last))};
    }

    int CoverAt(Vec2 texel) const {
        const Vec2 point = _toShape.Point(texel);
        const Vec2 size = SizeOf(_shape);
        if (!(point.X >= 0 && point.Y >= 0 && point.X < size.X && point.Y < size.Y)) return 0;
        return _shape.At(static_cast<int>(point.X), static_cast<int>(point.Y)).A;
    }

private:
    const Pixmap& _shape;
    Affine _toShape;
};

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
      _solidCount(static_cast<int>(std::ranges::count_if(whole.Pixels, [](Rgba texel) { return IsSolid(texel); }))),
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
    const Vec2 corner{static_cast<float>(_window.X), static_cast<float>(_window.Y)};
    const Affine windowToWorld = toWorld * Affine::Scaling({1, 1}, corner);
    const bool hasRim = mark.Paint == StampPaint::CutMinRGB;
    const ShapeReader shape(mark, mark.Size, windowToWorld);
    const ShapeReader grown(mark, mark.Size + Vec2{RimWidth, RimWidth} * 2, windowToWorld);
    const PixelRect area = TexelsUnder((hasRim ? grown : shape).Bounds(), _pixels);
    const Brush brush(mark.Paint, mark.Color);
    const bool skipsGaps = mark.Paint != StampPaint::Heal;

    int gained = 0;
    for (int y = area.Y; y < area.Y + area.Height; ++y) {
        Rgba* const row = &_pixels.At(0, y);
        const ColumnSpan inShape = shape.Columns(y, area.X, area.X + area.Width);
        const auto [from, to] = hasRim ? Joined(inShape, grown.Columns(y, area.X, area.X + area.Width)) : inShape;
        for (int x = from; x < to; ++x) {
            const Rgba before = row[x];
            if (before.A == 0 && skipsGaps) continue;
            const Vec2 centre{static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F};
            const int cover = shape.CoverAt(centre);
            const int rim = hasRim ? grown.CoverAt(centre) : 0;
            if (cover == 0 && rim == 0) continue;
            row[x] = brush.Painted(before, _whole->At(_window.X + x, _window.Y + y), cover, rim);
            gained += IsSolid(row[x]) - IsSolid(before);
        }
    }
    _solidCount += gained;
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
    const Brush brush(StampPaint::Cut, edge);
    Carving part(*this, area);
    for (int y = area.Y; y < area.Y + area.Height; ++y) {
        for (int x = area.X; x < area.X + area.Width; ++x) {
            if (map.Pieces[y * _pixels.Width + x] != piece) continue;
            const Rgba texel = _pixels.At(x, y);
            part._pixels.At(x - area.X, y - area.Y) = edge.A > 0 && IsAtEdge(map, x, y) ? brush.Coated(texel) : texel;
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
