/*
 * Presses marks on a picture's texels, keeps count of the solid ones, and divides what is left
 * into pieces and outlines. `ShapeReader` maps texels to the mark's shape and finds the columns of
 * a row that it may cover; `PressAs` then paints these eight, four or one at a time, with the same
 * result. `Press` adds the gain to the solid count itself, while `PressAhead` only returns it, so
 * that bands on several threads share no counter. Pieces keep a window into the same whole
 * picture, which has to outlive them all.
 */
#include "engine/carving/carving.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

#include "engine/carving/affine_inverse.h"
#include "engine/carving/brush.h"
#include "engine/carving/brush_eight.h"
#include "engine/carving/brush_four.h"
#include "engine/carving/convex_hull.h"

namespace tarvelo::engine {

namespace {

// Added on each side: a `CutMinRGB` mark of 1 by 1 has its rim read from the shape at 1.08 by
// 1.08.
constexpr float RimWidth = 0.04F;  // world units
constexpr int EdgeTexels = 5;
constexpr std::size_t MaxOutlineCorners = 8;

// In texels of the shape and of the picture: far more than rounding can stray.
constexpr float SpanMargin = 1;
// A shape coordinate that changes more slowly than this counts as constant along the row, since
// dividing by its rate would give huge or infinite columns. Over 10000 columns it strays by less
// than 0.01 of a texel, well within `SpanMargin`.
constexpr float FlatRate = 1e-6F;

/// From the first to just before the second.
using ColumnSpan = std::pair<int, int>;

// An empty span is dropped first, for its ends mean nothing: {0, 0} and {5, 9} would otherwise
// join to {0, 9}. A gap between two spans becomes part of the result, so callers still have to
// test each column against its own span.
ColumnSpan Joined(ColumnSpan a, ColumnSpan b) {
    if (a.first >= a.second) return b;
    if (b.first >= b.second) return a;
    return {std::min(a.first, b.first), std::max(a.second, b.second)};
}

Vec2 SizeOf(const Pixmap& picture) { return {static_cast<float>(picture.Width), static_cast<float>(picture.Height)}; }

/// A mark's shape, as the texels of a picture see it.
class ShapeReader {
public:
    // Keeps a reference to the shape's pixels, so they must stay in place for as long as the
    // reader and its rows are used.
    ShapeReader(const StampMark& mark, Vec2 size, const Affine& texelsToWorld) : _shape(mark.Shape.Pixels()) {
        const Affine toUnitSquare = Inverse(Pose::From(mark.Position, mark.Angle, size).Matrix()) * texelsToWorld;
        // From the unit square around the origin to the shape's texels, with Y turned over. In a
        // shape of 64 by 32, (-0.5, 0.5) becomes (0, 0) and (0.5, -0.5) becomes (64, 32).
        _toShape = Affine::Scaling(SizeOf(_shape) * Vec2{1, -1}, SizeOf(_shape) / 2) * toUnitSquare;
    }

    /// In the picture's texels.
    Rect Bounds() const { return Inverse(_toShape).Bounds({{}, SizeOf(_shape)}); }

    /// The columns of row `y`, within `from` and `to`, whose centres may fall on the shape: a few too many, never
    /// too few, whatever the rounding.
    ColumnSpan Columns(int y, int from, int to) const {
        // The centre of the row's first texel in the shape. From here each column moves the point
        // by `AxisX`.
        const Vec2 start = _toShape.Point({static_cast<float>(from) + 0.5F, static_cast<float>(y) + 0.5F});
        float first = static_cast<float>(from);
        float last = static_cast<float>(to);
        // Cuts the span to where one coordinate, which is `at` in column `from` and grows by
        // `rate`, lies between 0 and `size`, give or take the margin. With `from` 0, `at` -10,
        // `rate` 0.5 and `size` 20, it enters at 9 / 0.5 = 18 and leaves at 31 / 0.5 = 62, which
        // widens to 17 and 63.
        const auto narrow = [&](float at, float rate, float size) {
            const float low = -SpanMargin - at;
            const float high = size + SpanMargin - at;
            if (std::abs(rate) < FlatRate) {
                // A constant coordinate is inside for the whole row or for none of it, so the span
                // stays or becomes empty.
                if (low > 0 || high < 0) last = first;
                return;
            }
            const float enter = static_cast<float>(from) + low / rate;
            const float leave = static_cast<float>(from) + high / rate;
            // With a negative rate the point comes in from the far side and `enter` is the larger
            // of the two, hence the `min` here and the `max` below.
            first = std::max(first, std::min(enter, leave) - SpanMargin);
            last = std::min(last, std::max(enter, leave) + SpanMargin);
        };
        narrow(start.X, _toShape.AxisX.X, SizeOf(_shape).X);
        narrow(start.Y, _toShape.AxisX.Y, SizeOf(_shape).Y);
        if (!(first < last)) return {from, from};
        // Both ends lie within `from` and `to`, which are whole numbers, so rounding outwards
        // cannot leave the row.
        return {static_cast<int>(std::floor(first)), static_cast<int>(std::ceil(last))};
    }

    /// How much of the shape covers the centres of one row of texels, read column by column.
    class Row {
    public:
        // What `y` adds to each point is worked out once here, and `PointAt` adds it to the share
        // of the column.
        Row(const ShapeReader& reader, int y)
            : _toShape(reader._toShape),
              _alongRow(reader._toShape.AxisY * (static_cast<float>(y) + 0.5F)),
              _size(SizeOf(reader._shape)),
              _width(reader._shape.Width),
              _texels(reader._shape.Pixels.data()) {}

        /// The columns of `span` whose centres fall inside the shape's square. Where a centre lands moves steadily
        /// with its column, rounding included, so they lie together.
        ColumnSpan Inside(ColumnSpan span) const {
            while (span.first < span.second && !IsInside(PointAt(span.first))) ++span.first;
            while (span.second > span.first && !IsInside(PointAt(span.second - 1))) --span.second;
            // If no centre is inside, the first loop has run up to `second` and the span comes
            // back empty.
            return span;
        }

        /// For a column that `Inside` kept.
        int CoverInside(int x) const {
            // `Inside` has made sure that the point is at least 0 and below the size. So cutting
            // off the fraction finds the texel, 3.7 reading texel 3, and the index stays within
            // the shape.
            const Vec2 point = PointAt(x);
            return _texels[static_cast<std::size_t>(static_cast<int>(point.Y)) * _width + static_cast<int>(point.X)].A;
        }

#if defined(__SSE2__)
        /// `CoverInside` of four columns at once. Made for a row and kept as a local, so that what it holds stays in
        /// registers while the row's texels are written.
        class Four {
        public:
            explicit Four(const Row& row)
                : _originX(_mm_set1_ps(row._toShape.Origin.X)),
                  _originY(_mm_set1_ps(row._toShape.Origin.Y)),
                  _axisX(_mm_set1_ps(row._toShape.AxisX.X)),
                  _axisY(_mm_set1_ps(row._toShape.AxisX.Y)),
                  _alongX(_mm_set1_ps(row._alongRow.X)),
                  _alongY(_mm_set1_ps(row._alongRow.Y)),
                  _width(row._width),
                  _texels(row._texels) {}

            /// The covers of the four columns from `x` on, for those within `span`, and 0 for the others.
            __m128i Covers(int x, ColumnSpan span) const {
                // The same steps as `PointAt`, four columns at once.
                const __m128 column = _mm_add_ps(
                    _mm_cvtepi32_ps(_mm_add_epi32(_mm_set1_epi32(x), _mm_setr_epi32(0, 1, 2, 3))), _mm_set1_ps(0.5F));
                // SSE2 cannot gather from several addresses, so the indices go through memory and
                // the texels are read one by one.
                alignas(16) std::array<std::int32_t, 4> columns{};
                alignas(16) std::array<std::int32_t, 4> rows{};
                // Rounds towards zero, as the casts in `CoverInside` do.
                _mm_store_si128(
                    reinterpret_cast<__m128i*>(columns.data()),
                    _mm_cvttps_epi32(_mm_add_ps(_originX, _mm_add_ps(_mm_mul_ps(_axisX, column), _alongX))));
                _mm_store_si128(
                    reinterpret_cast<__m128i*>(rows.data()),
                    _mm_cvttps_epi32(_mm_add_ps(_originY, _mm_add_ps(_mm_mul_ps(_axisY, column), _alongY))));
                const auto cover = [&](int i) {
                    return static_cast<std::int32_t>(
                        _texels[static_cast<std::size_t>(rows[i]) * _width + static_cast<std::size_t>(columns[i])].A);
                };
                // With all four inside the span, no column needs a test of its own.
                if (x >= span.first && x + 4 <= span.second) {
                    return _mm_setr_epi32(cover(0), cover(1), cover(2), cover(3));
                }
                alignas(16) std::array<std::int32_t, 4> covers{};
                for (int i = 0; i < 4; ++i) {
                    // Outside the span the indices may point beyond the shape, so those columns
                    // must not be read.
                    if (x + i >= span.first && x + i < span.second) covers[i] = cover(i);
                }
                return _mm_load_si128(reinterpret_cast<const __m128i*>(covers.data()));
            }

        private:
            __m128 _originX;  // the row's `_toShape` and its share, in every lane
            __m128 _originY;
            __m128 _axisX;
            __m128 _axisY;
            __m128 _alongX;
            __m128 _alongY;
            std::size_t _width;
            const Rgba* _texels;
        };
#endif

#if defined(TARVELO_EIGHT_AT_ONCE)
        /// `CoverInside` of eight columns at once. Made for a row and kept as a local, so that what it holds stays in
        /// registers while the row's texels are written.
        class Eight {
        public:
            // The gather in `Covers` reads 32-bit integers, so each texel is taken as one of
            // these.
            TARVELO_EIGHT_AT_ONCE explicit Eight(const Row& row)
                : _originX(_mm256_set1_ps(row._toShape.Origin.X)),
                  _originY(_mm256_set1_ps(row._toShape.Origin.Y)),
                  _axisX(_mm256_set1_ps(row._toShape.AxisX.X)),
                  _axisY(_mm256_set1_ps(row._toShape.AxisX.Y)),
                  _alongX(_mm256_set1_ps(row._alongRow.X)),
                  _alongY(_mm256_set1_ps(row._alongRow.Y)),
                  _sizeX(_mm256_set1_ps(row._size.X)),
                  _sizeY(_mm256_set1_ps(row._size.Y)),
                  _width(_mm256_set1_epi32(static_cast<int>(row._width))),
                  _texels(reinterpret_cast<const int*>(row._texels)) {}

            /// As `Row::Inside`, looking at eight columns at a time from each end.
            TARVELO_EIGHT_AT_ONCE ColumnSpan Inside(ColumnSpan span) const {
                // The lanes from `first` on, as bits: 3 gives 0xF8, 0 or less gives all eight, 8
                // or more gives none. The two tests also keep the shift from being negative.
                const auto lanesFrom = [](int first) {
                    return first <= 0 ? 0xFF : first >= 8 ? 0 : (0xFF << first) & 0xFF;
                };
                // Starting at the end makes a row with nothing inside come out as {second,
                // second}, just as in `Row::Inside`.
                int first = span.second;
                for (int x = span.first; x < span.second; x += 8) {
                    // The last step may look past the span. From 0 to 10, the second one starts at
                    // 8, and `lanesFrom(2)` takes away all but its first two lanes.
                    const int inside = InsideOf(x) & ~lanesFrom(span.second - x) & 0xFF;
                    if (inside == 0) continue;
                    // The lowest bit is the first column: 0b11110000 at `x` 8 gives 8 + 4 = 12.
                    first = x + std::countr_zero(static_cast<unsigned>(inside));
                    break;
                }
                int last = first;
                // Goes back from the end until a column is found or the eight no longer reach
                // `first`. `x` may start before the span, even below 0, as `InsideOf` only
                // calculates and reads no texels. The masks then keep the lanes from `first` up to
                // `span.second`.
                for (int x = span.second - 8; last == first && x + 8 > first; x -= 8) {
                    const int inside = InsideOf(x) & lanesFrom(first - x) & ~lanesFrom(span.second - x) & 0xFF;
                    // The span ends one past the highest bit: 0b00000111 at `x` 8 gives 8 + 3 =
                    // 11. That is always beyond `first`, so the loop ends here.
                    if (inside != 0) last = x + std::bit_width(static_cast<unsigned>(inside));
                }
                return {first, last};
            }

            /// The covers of the eight columns from `x` on, for those within `span`, and 0 for the others.
            TARVELO_EIGHT_AT_ONCE __m256i Covers(int x, ColumnSpan span) const {
                const __m256i columns = Columns(x);
                const auto [pointX, pointY] = PointsAt(columns);
                const __m256i shapeX = _mm256_cvttps_epi32(pointX);
                const __m256i shapeY = _mm256_cvttps_epi32(pointY);
                // Only the columns within `span` are read: the others may lie anywhere.
                const __m256i within = _mm256_andnot_si256(_mm256_cmpgt_epi32(_mm256_set1_epi32(span.first), columns),
                                                           _mm256_cmpgt_epi32(_mm256_set1_epi32(span.second), columns));
                const __m256i at = _mm256_add_epi32(_mm256_mullo_epi32(shapeY, _width), shapeX);
                // Lanes that are not `within` take the zeros of the first argument, and their
                // addresses are not read.
                const __m256i texels =
                    _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), _texels, at, within, sizeof(Rgba));
                // Alpha is the last of a texel's four bytes, which is the top one of its 32 bits
                // on this processor.
                return _mm256_srli_epi32(texels, 24);
            }

        private:
            TARVELO_EIGHT_AT_ONCE static __m256i Columns(int x) {
                return _mm256_add_epi32(_mm256_set1_epi32(x), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
            }

            struct Points {
                __m256 X;
                __m256 Y;
            };

            /// The same steps as `PointAt`, eight columns at once.
            TARVELO_EIGHT_AT_ONCE Points PointsAt(__m256i columns) const {
                const __m256 centres = _mm256_add_ps(_mm256_cvtepi32_ps(columns), _mm256_set1_ps(0.5F));
                return {_mm256_add_ps(_originX, _mm256_add_ps(_mm256_mul_ps(_axisX, centres), _alongX)),
                        _mm256_add_ps(_originY, _mm256_add_ps(_mm256_mul_ps(_axisY, centres), _alongY))};
            }

            /// A bit for each of the eight columns from `x` on whose centre falls inside the shape's square, as
            /// `IsInside` tells.
            TARVELO_EIGHT_AT_ONCE int InsideOf(int x) const {
                const auto [pointX, pointY] = PointsAt(Columns(x));
                const __m256 zero = _mm256_setzero_ps();
                // These tests are false for a NaN, as `>=` and `<` are in `IsInside`.
                const __m256 inside = _mm256_and_ps(
                    _mm256_and_ps(_mm256_cmp_ps(pointX, zero, _CMP_GE_OQ), _mm256_cmp_ps(pointY, zero, _CMP_GE_OQ)),
                    _mm256_and_ps(_mm256_cmp_ps(pointX, _sizeX, _CMP_LT_OQ),
                                  _mm256_cmp_ps(pointY, _sizeY, _CMP_LT_OQ)));
                return _mm256_movemask_ps(inside);
            }

            __m256 _originX;  // the row's `_toShape` and its share, in every lane
            __m256 _originY;
            __m256 _axisX;
            __m256 _axisY;
            __m256 _alongX;
            __m256 _alongY;
            __m256 _sizeX;  // of the shape
            __m256 _sizeY;
            __m256i _width;
            const int* _texels;
        };
#endif

    private:
        /// Exactly what `Affine::Point` makes of the texel's centre, worked out with the row's share kept.
        Vec2 PointAt(int x) const {
            // The order of the additions is part of the result, since floats round at each step.
            // `Four` and `Eight` add in this same order; changing one alone could send a centre
            // near a texel's border to a different texel.
            const float column = static_cast<float>(x) + 0.5F;
            return {_toShape.Origin.X + (_toShape.AxisX.X * column + _alongRow.X),
                    _toShape.Origin.Y + (_toShape.AxisX.Y * column + _alongRow.Y)};
        }

        // 0 is inside and the size is not: a point at the size would read one texel past the last.
        bool IsInside(Vec2 point) const {
            return point.X >= 0 && point.Y >= 0 && point.X < _size.X && point.Y < _size.Y;
        }

        Affine _toShape;
        Vec2 _alongRow;
        Vec2 _size;
        std::size_t _width;
        const Rgba* _texels;
    };

private:
    const Pixmap& _shape;
    Affine _toShape;
};

#if defined(TARVELO_EIGHT_AT_ONCE)
/// Presses one row's columns, eight at a time, exactly as `Carving::PressAs` presses them four at a time or one by one.
/// Column `x` is at `row[x - left]`.
template <StampPaint Paint>
class RowOfEights {
public:
    // AVX2 can test whole numbers for greater but not for at least, so `_faintest` is one less
    // than the faintest solid alpha.
    TARVELO_EIGHT_AT_ONCE RowOfEights(const Brush& brush, const ShapeReader::Row& shapeRow, ColumnSpan inShape,
                                      const ShapeReader::Row& grownRow, ColumnSpan inGrown, Rgba* row, int left,
                                      const Rgba* originalRow, int faintestSolid)
        : _brush(brush),
          _shape(shapeRow),
          _grown(grownRow),
          _inShape(inShape),
          _inGrown(inGrown),
          _row(row),
          _left(left),
          _originalRow(originalRow),
          _faintest(_mm256_set1_epi32(faintestSolid - 1)),
          _gained(_mm256_setzero_si256()) {}

    /// The columns from `x` to `to`. Returns the solid texels gained, those of at least `faintestSolid` alpha.
    TARVELO_EIGHT_AT_ONCE int Press(int x, int to) {
        // Whole eights are loaded and stored without a mask, so the zeros passed for `columns` go
        // unread.
        for (; x + 8 <= to; x += 8) PressEight<true>(x, _mm256_setzero_si256());
        // The last few columns are read and written through a mask; those past `to` come out as gaps, left alone.
        if (x < to) PressEight<false>(x, _mm256_cmpgt_epi32(_mm256_set1_epi32(to - x), Lanes()));
        // Each lane has counted for its own texels, so the row's gain is the sum of the eight.
        alignas(32) std::array<std::int32_t, 8> lanes{};
        _mm256_store_si256(reinterpret_cast<__m256i*>(lanes.data()), _gained);
        int gained = 0;
        for (const std::int32_t lane : lanes) gained += lane;
        return gained;
    }

private:
    static constexpr bool HasRim = Paint == StampPaint::CutMinRGB;

    TARVELO_EIGHT_AT_ONCE static __m256i Lanes() { return _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7); }

    template <bool IsWhole>
    TARVELO_EIGHT_AT_ONCE static __m256i Load(const Rgba* texels, __m256i columns) {
        if constexpr (IsWhole) return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(texels));
        // Lanes outside the mask read as 0 without their memory being touched, so the row's end is
        // not overrun.
        return _mm256_maskload_epi32(reinterpret_cast<const int*>(texels), columns);
    }

    // Leaves as early as it can: first when all eight texels are gaps, before the shape is read,
    // then when neither shape nor rim covers any of the others.
    template <bool IsWhole>
    TARVELO_EIGHT_AT_ONCE void PressEight(int x, __m256i columns) {
        const __m256i zero = _mm256_setzero_si256();
        Rgba* const texels = _row + (x - _left);
        const __m256i before = Load<IsWhole>(texels, columns);
        const __m256i isGap = _mm256_cmpeq_epi32(_mm256_srli_epi32(before, 24), zero);
        if (_mm256_movemask_epi8(isGap) == -1) return;
        const __m256i cover = _shape.Covers(x, _inShape);
        const __m256i rim = HasRim ? _grown.Covers(x, _inGrown) : zero;
        // A test's true is -1 in its lane.
        const __m256i untouched = _mm256_or_si256(isGap, _mm256_cmpeq_epi32(_mm256_or_si256(cover, rim), zero));
        if (_mm256_movemask_epi8(untouched) == -1) return;
        const __m256i painted = _brush.Painted<Paint>(before, Load<IsWhole>(_originalRow + x, columns), cover, rim);
        // Gaps and uncovered texels get back the very bytes they had.
        const __m256i after = _mm256_blendv_epi8(painted, before, untouched);
        if constexpr (IsWhole) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(texels), after);
        } else {
            _mm256_maskstore_epi32(reinterpret_cast<int*>(texels), columns, after);
        }
        // Solid after is subtracted and solid before is added. A texel that stays solid gives +1 -
        // 1 = 0, one that is lost gives 0 - 1 = -1, and one that becomes solid gives +1.
        _gained =
            _mm256_add_epi32(_mm256_sub_epi32(_gained, _mm256_cmpgt_epi32(_mm256_srli_epi32(after, 24), _faintest)),
                             _mm256_cmpgt_epi32(_mm256_srli_epi32(before, 24), _faintest));
    }

    const BrushOfEight _brush;
    const ShapeReader::Row::Eight _shape;
    const ShapeReader::Row::Eight _grown;
    const ColumnSpan _inShape;
    const ColumnSpan _inGrown;
    Rgba* const _row;
    const int _left;
    const Rgba* const _originalRow;
    const __m256i _faintest;
    __m256i _gained;
};

/// Presses the columns of a row from `x` to `to` eight at a time, and returns the solid texels gained.
template <StampPaint Paint>
TARVELO_EIGHT_AT_ONCE int PressEightAtOnce(const Brush& brush, const ShapeReader::Row& shapeRow, ColumnSpan inShape,
                                           const ShapeReader::Row& grownRow, ColumnSpan inGrown, Rgba* row, int left,
                                           const Rgba* originalRow, int x, int to, int faintestSolid) {
    RowOfEights<Paint> eights(brush, shapeRow, inShape, grownRow, inGrown, row, left, originalRow, faintestSolid);
    return eights.Press(x, to);
}

/// `Row::Inside` of `ShapeReader::Columns`, looking at eight columns at a time. Built for this processor, the columns'
/// bounds round in one step each, to the same numbers.
[[gnu::flatten]] TARVELO_EIGHT_AT_ONCE ColumnSpan InsideEightAtOnce(const ShapeReader& reader,
                                                                    const ShapeReader::Row& row, int y, int from,
                                                                    int to) {
    return ShapeReader::Row::Eight(row).Inside(reader.Columns(y, from, to));
}
#endif

// Relaxed order is enough, for the flag guards no other data and both settings paint the same
// texels.
std::atomic<bool> isEightAtOnceAllowed = true;

// Rounds outwards to whole texels: from 2.3 to 5.1 takes in columns 2 to 5, so `Width` is 6 - 2 =
// 4.
PixelRect TexelsUnder(const Rect& area, const Pixmap& picture) {
    const Rect inside = area.Intersection({{}, SizeOf(picture)});
    // Written as a negation so that a size of NaN counts as empty too and does not reach the
    // casts.
    if (!(inside.Size().X > 0 && inside.Size().Y > 0)) return {};
    const int left = static_cast<int>(inside.Min.X);
    const int top = static_cast<int>(inside.Min.Y);
    return {left, top, static_cast<int>(std::ceil(inside.Max.X)) - left,
            static_cast<int>(std::ceil(inside.Max.Y)) - top};
}

}  // namespace

// The texels are copied, but `PressAs` goes on reading the originals through `_whole`, so `whole`
// must outlive this carving and the pieces made from it. `_solidCount` has to be declared before
// `_wholeSolidCount`, which is set from it.
Carving::Carving(const Pixmap& whole)
    : _whole(&whole),
      _window{0, 0, whole.Width, whole.Height},
      _pixels(whole),
      _solidCount(CountSolid(whole.Pixels)),
      _wholeSolidCount(_solidCount) {}

// `area` counts from the origin's window, so the corners add up and a piece of a piece keeps its
// place in the whole: a window at (10, 5) and an area at (3, 2) give (13, 7). `AlphaRatio` stays a
// share of the whole picture, as its solid count is passed on. `Extract` fills in the texels and
// counts them.
Carving::Carving(const Carving& origin, PixelRect area)
    : _whole(origin._whole),
      _window{origin._window.X + area.X, origin._window.Y + area.Y, area.Width, area.Height},
      _pixels(area.Width, area.Height),
      _wholeSolidCount(origin._wholeSolidCount) {}

int Carving::CountSolid(std::span<const Rgba> texels) {
    std::size_t i = 0;
    int count = 0;
#if defined(__SSE2__)
    // A test's true is -1 in its lane.
    const __m128i faintest = _mm_set1_epi32(FaintestSolid - 1);
    __m128i inLanes = _mm_setzero_si128();
    for (; i + 4 <= texels.size(); i += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels.data() + i));
        inLanes = _mm_sub_epi32(inLanes, _mm_cmpgt_epi32(_mm_srli_epi32(four, 24), faintest));
    }
    alignas(16) std::array<std::int32_t, 4> lanes{};
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes.data()), inLanes);
    for (const std::int32_t lane : lanes) count += lane;
#endif
    // After the fours this takes the last three at most: of 10 texels, those from 8 on. Without
    // SSE2, `i` is still 0 and all are counted here.
    for (; i < texels.size(); ++i) count += IsSolid(texels[i]);
    return count;
}

void Carving::AllowEightAtOnce(bool allowed) { isEightAtOnceAllowed.store(allowed, std::memory_order_relaxed); }

// The divisor is at least 1, so a picture without solid texels does not divide by 0.
float Carving::AlphaRatio() const {
    return static_cast<float>(_solidCount) / static_cast<float>(std::max(_wholeSolidCount, 1));
}

// Returns the area that may have changed, which can be more than what did. An empty area has no
// rows, so nothing is pressed or counted.
PixelRect Carving::Press(const StampMark& mark, const Affine& toWorld) {
    const Affine windowToWorld = WindowToWorld(toWorld);
    const PixelRect area = AreaUnder(mark, windowToWorld);
    _solidCount += PressOn(mark, windowToWorld, area, _pixels.Pixels.data() + Index(area.X, area.Y), _pixels.Width);
    return area;
}

// Finds the same area as `Press` does, so bands that share it out between them cover the whole
// mark.
PixelRect Carving::Reach(const StampMark& mark, const Affine& toWorld) const {
    return AreaUnder(mark, WindowToWorld(toWorld));
}

// Saves the rows first, packed at the width of `rows`, in the layout that `Restore` reads. It
// leaves `_solidCount` alone: the gain is the caller's to count if the mark is taken.
int Carving::PressAhead(const StampMark& mark, const Affine& toWorld, PixelRect rows, std::byte* before) {
    const std::size_t rowBytes = sizeof(Rgba) * rows.Width;
    for (int y = 0; y < rows.Height && before != nullptr; ++y) {
        std::memcpy(before + rowBytes * y, _pixels.Pixels.data() + Index(rows.X, rows.Y + y), rowBytes);
    }
    return PressOn(mark, WindowToWorld(toWorld), rows, _pixels.Pixels.data() + Index(rows.X, rows.Y), _pixels.Width);
}

// `before` holds the rows packed at the area's width, not at the picture's. The count needs no
// correction, since `PressAhead` did not change it.
void Carving::Restore(PixelRect area, const std::byte* before) {
    const std::size_t rowBytes = sizeof(Rgba) * area.Width;
    for (int y = 0; y < area.Height; ++y) {
        std::memcpy(_pixels.Pixels.data() + Index(area.X, area.Y + y), before + rowBytes * y, rowBytes);
    }
}

// `toWorld` expects texels of the whole picture. Adding the window's corner first lets it take the
// window's own: with the window at (10, 5), texel (0, 0) goes in as (10, 5).
Affine Carving::WindowToWorld(const Affine& toWorld) const {
    const Vec2 corner{static_cast<float>(_window.X), static_cast<float>(_window.Y)};
    return toWorld * Affine::Scaling({1, 1}, corner);
}

PixelRect Carving::AreaUnder(const StampMark& mark, const Affine& windowToWorld) const {
    const bool hasRim = mark.Paint == StampPaint::CutMinRGB;
    // The size has to match that of `grown` in `PressAs`: with the mark's own size, the area would
    // cut off the rim.
    const ShapeReader reach(mark, hasRim ? mark.Size + Vec2{RimWidth, RimWidth} * 2 : mark.Size, windowToWorld);
    return TexelsUnder(reach.Bounds(), _pixels);
}

// Picks the paint once for the whole area, so that the loops over texels are built for one paint
// and need not ask again.
int Carving::PressOn(const StampMark& mark, const Affine& windowToWorld, PixelRect area, Rgba* texels,
                     int stride) const {
    switch (mark.Paint) {
        case StampPaint::Cut:
            return PressAs<StampPaint::Cut>(mark, windowToWorld, area, texels, stride);
        case StampPaint::Heal:
            return PressAs<StampPaint::Heal>(mark, windowToWorld, area, texels, stride);
        case StampPaint::Subtract:
            return PressAs<StampPaint::Subtract>(mark, windowToWorld, area, texels, stride);
        case StampPaint::SubtractInvColor:
            return PressAs<StampPaint::SubtractInvColor>(mark, windowToWorld, area, texels, stride);
        case StampPaint::CutMinRGB:
            return PressAs<StampPaint::CutMinRGB>(mark, windowToWorld, area, texels, stride);
    }
    // Reached only by a value that is none of the paints above; it presses nothing.
    return 0;
}

// Row by row, finds the columns inside the shape, paints them with the widest brush that can, and
// sums up the change in solid texels. `texels` points at the top left of `area`, and rows lie
// `stride` texels apart. It writes within `area` alone and leaves the solid count to its caller,
// so areas that do not overlap can be pressed at the same time.
template <StampPaint Paint>
int Carving::PressAs(const StampMark& mark, const Affine& windowToWorld, PixelRect area, Rgba* texels,
                     int stride) const {
    constexpr bool HasRim = Paint == StampPaint::CutMinRGB;
    // `Heal` alone goes on to paint a texel whose alpha is 0; for the other paints what is gone
    // stays gone.
    constexpr bool SkipsGaps = Paint != StampPaint::Heal;
    const ShapeReader shape(mark, mark.Size, windowToWorld);
    // The same shape read larger, for the rim; its covers are used where `HasRim` is set.
    const ShapeReader grown(mark, mark.Size + Vec2{RimWidth, RimWidth} * 2, windowToWorld);
    const Brush brush(mark.Paint, mark.Color);
#if defined(__SSE2__)
    const BrushOfFour four(brush);
#endif
#if defined(TARVELO_EIGHT_AT_ONCE)
    // Asked once for each call, so a change of the setting does not take hold in the middle of an
    // area.
    const bool eightAtOnce = CanPaintEightAtOnce() && isEightAtOnceAllowed.load(std::memory_order_relaxed);
#endif

    // The rows and columns below lie inside both pictures: `area` is clipped to this one, which is a window of the
    // whole.
    const Rgba* const originals = _whole->Pixels.data();
    int gained = 0;
#if defined(__SSE2__)
    __m128i gainedInLanes = _mm_setzero_si128();
#endif
    for (int y = area.Y; y < area.Y + area.Height; ++y) {
        // Column `x` of the row is at `row[x - area.X]`.
        Rgba* const row = texels + static_cast<std::ptrdiff_t>(y - area.Y) * stride;
        // Starts at the window's left edge, so it is read at `x` itself, while `row` starts at the
        // area's. In a whole 100 wide with the window at (10, 5), row 2 starts at 7 * 100 + 10 =
        // 710.
        const Rgba* const originalRow =
            originals + static_cast<std::ptrdiff_t>(_window.Y + y) * _whole->Width + _window.X;
        const auto inside = [&](const ShapeReader& reader, const ShapeReader::Row& readerRow) {
#if defined(TARVELO_EIGHT_AT_ONCE)
            if (eightAtOnce) return InsideEightAtOnce(reader, readerRow, y, area.X, area.X + area.Width);
#endif
            return readerRow.Inside(reader.Columns(y, area.X, area.X + area.Width));
        };
        const ShapeReader::Row shapeRow(shape, y);
        const ShapeReader::Row grownRow(grown, y);
        const ColumnSpan inShape = inside(shape, shapeRow);
        const ColumnSpan inGrown = HasRim ? inside(grown, grownRow) : inShape;
        // The two spans can differ, so with a rim the row runs over both, and each cover is read
        // only within its own.
        const auto [from, to] = HasRim ? Joined(inShape, inGrown) : inShape;
        const auto within = [](int x, ColumnSpan span) { return x >= span.first && x < span.second; };
        int x = from;
#if defined(TARVELO_EIGHT_AT_ONCE)
        if constexpr (PaintsFourAtOnce<Paint>) {
            if (eightAtOnce) {
                gained += PressEightAtOnce<Paint>(brush, shapeRow, inShape, grownRow, inGrown, row, area.X, originalRow,
                                                  x, to, FaintestSolid);
                // The eights have done the row to its end, the last few columns included.
                continue;
            }
        }
#endif
#if defined(__SSE2__)
        if constexpr (PaintsFourAtOnce<Paint>) {
            const ShapeReader::Row::Four shapeFour(shapeRow);
            const ShapeReader::Row::Four grownFour(grownRow);
            // `x` carries on into the loop below, which takes the three columns at most that are
            // left.
            for (; x + 4 <= to; x += 4) {
                const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + (x - area.X)));
                const __m128i alpha = _mm_srli_epi32(before, 24);
                const __m128i isGap = _mm_cmpeq_epi32(alpha, _mm_setzero_si128());
                if (_mm_movemask_epi8(isGap) == 0xFFFF) continue;
                const __m128i cover = shapeFour.Covers(x, inShape);
                const __m128i rim = HasRim ? grownFour.Covers(x, inGrown) : _mm_setzero_si128();
                const __m128i untouched =
                    _mm_or_si128(isGap, _mm_cmpeq_epi32(_mm_or_si128(cover, rim), _mm_setzero_si128()));
                if (_mm_movemask_epi8(untouched) == 0xFFFF) continue;
                const __m128i untouchedOnes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(originalRow + x));
                const __m128i painted = four.Painted<Paint>(before, untouchedOnes, cover, rim);
                // SSE2 has no blend, so the masks put together the old texels where untouched and
                // the painted ones elsewhere.
                const __m128i after =
                    _mm_or_si128(_mm_and_si128(untouched, before), _mm_andnot_si128(untouched, painted));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(row + (x - area.X)), after);
                // A test's true is -1 in its lane.
                const __m128i faintest = _mm_set1_epi32(FaintestSolid - 1);
                const auto isSolid = [&](__m128i four) { return _mm_cmpgt_epi32(_mm_srli_epi32(four, 24), faintest); };
                gainedInLanes = _mm_add_epi32(_mm_sub_epi32(gainedInLanes, isSolid(after)), isSolid(before));
            }
        }
#endif
        // Takes what the fours have left, or the full span for the paints that they do not have.
        for (; x < to; ++x) {
            const Rgba before = row[x - area.X];
            if (before.A == 0 && SkipsGaps) continue;
            int cover = 0;
            int rim = 0;
            if constexpr (HasRim) {
                // `CoverInside` may be asked only about columns that `Inside` kept; any other
                // would index outside the shape.
                cover = within(x, inShape) ? shapeRow.CoverInside(x) : 0;
                rim = within(x, inGrown) ? grownRow.CoverInside(x) : 0;
            } else {
                cover = shapeRow.CoverInside(x);
            }
            if (cover == 0 && rim == 0) continue;
            const Rgba after = brush.PaintedAs<Paint>(before, originalRow[x], cover, rim);
            row[x - area.X] = after;
            // 1 for a texel that becomes solid, -1 for one that is lost, and 0 if it stays on the
            // same side.
            gained += IsSolid(after) - IsSolid(before);
        }
    }
#if defined(__SSE2__)
    alignas(16) std::array<std::int32_t, 4> lanes{};
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes.data()), gainedInLanes);
    for (const std::int32_t lane : lanes) gained += lane;
#endif
    return gained;
}

// `map` must have one entry for each texel of this window, row by row. The pieces come back with
// the most solid texels first, and this carving stays as it is.
std::vector<Carving> Carving::Divide(const PieceMap& map, Color edge) const {
    // The smallest rectangle around each piece's texels that show.
    struct Extent {
        // `Right` at -1 means that no texel has been met; `Left` starts so high that the first one
        // replaces it.
        int Left = std::numeric_limits<int>::max();
        int Top = 0;
        int Right = -1;
        int Bottom = 0;
    };
    std::vector<Extent> extents(map.Count);
    const Rgba* const texels = _pixels.Pixels.data();
    const std::uint8_t* const pieceOf = map.Pieces.data();
    for (int y = 0, index = 0; y < _pixels.Height; ++y) {
        for (int x = 0; x < _pixels.Width; ++x, ++index) {
            const int piece = pieceOf[index];
            if (piece == PieceMap::Nowhere || texels[index].A == 0) continue;
            Extent& extent = extents[piece];
            // Rows are visited from the top down, so the first texel met sets `Top` and the latest
            // sets `Bottom`. The test has to come before `Right` is updated.
            if (extent.Right < 0) extent.Top = y;
            extent.Left = std::min(extent.Left, x);
            extent.Right = std::max(extent.Right, x);
            extent.Bottom = y;
        }
    }
    std::vector<PixelRect> areas;
    for (const Extent& extent : extents) {
        // Both ends belong to the piece, hence the 1: columns 3 to 7 are 5 wide. A piece that
        // shows nowhere gets an empty area.
        areas.push_back(extent.Right < 0 ? PixelRect{}
                                         : PixelRect{extent.Left, extent.Top, extent.Right - extent.Left + 1,
                                                     extent.Bottom - extent.Top + 1});
    }
    std::vector<Carving> pieces;
    for (int piece = 0; piece < map.Count; ++piece) pieces.push_back(Extract(map, piece, areas[piece], edge));
    // Goes by solid texels, so a piece whose texels are all fainter than `FaintestSolid` is
    // dropped even if some of them show.
    std::erase_if(pieces, [](const Carving& piece) { return piece._solidCount == 0; });
    // Stable, so that pieces of equal count keep the order of the map.
    std::ranges::stable_sort(pieces, std::greater{}, &Carving::SolidCount);
    return pieces;
}

Carving Carving::Extract(const PieceMap& map, int piece, PixelRect area, Color edge) const {
    const Brush brush(StampPaint::Cut, edge);
    Carving part(*this, area);
    for (int y = area.Y; y < area.Y + area.Height; ++y) {
        for (int x = area.X; x < area.X + area.Width; ++x) {
            // The rectangles of neighbouring pieces can overlap, so texels of others within this
            // one are passed over.
            if (map.Pieces[y * _pixels.Width + x] != piece) continue;
            const Rgba texel = _pixels.At(x, y);
            // An edge colour with an alpha of 0 turns the coating off.
            part._pixels.At(x - area.X, y - area.Y) = edge.A > 0 && IsAtEdge(map, x, y) ? brush.Coated(texel) : texel;
            part._solidCount += IsSolid(texel);
        }
    }
    return part;
}

// Looks at four texels only, `EdgeTexels` away to each side, and not at those in between or on the
// diagonals.
bool Carving::IsAtEdge(const PieceMap& map, int x, int y) const {
    const auto pieceAt = [&](int column, int row) {
        // Clamping keeps the picture's own border from counting as an edge: at `x` 2 the look to
        // the left reads column 0 instead of -3.
        return map
            .Pieces[std::clamp(row, 0, _pixels.Height - 1) * _pixels.Width + std::clamp(column, 0, _pixels.Width - 1)];
    };
    const int own = pieceAt(x, y);
    return pieceAt(x - EdgeTexels, y) != own || pieceAt(x + EdgeTexels, y) != own ||
           pieceAt(x, y - EdgeTexels) != own || pieceAt(x, y + EdgeTexels) != own;
}

// Wraps a convex hull around the first and last solid texels of each `step`-th row, so dents and
// holes are filled, and what lies wholly between those rows is missed. The corners are in texels
// of the whole picture, not of the window.
std::vector<Vec2> Carving::Outline(int step) const {
    std::vector<Vec2> ends;
    for (int y = 0; y < _pixels.Height; y += step) {
        int left = 0;
        int right = _pixels.Width;
        while (left < right && !IsSolid(_pixels.At(left, y))) ++left;
        while (left < right && !IsSolid(_pixels.At(right - 1, y))) --right;
        if (left == right) continue;
        // `right` is one past the last solid texel, so the outline takes in its full width: solid
        // columns 3 to 7 give ends at 3 and 8.
        for (const int x : {left, right}) {
            ends.push_back({static_cast<float>(_window.X + x), static_cast<float>(_window.Y + y)});
        }
    }
    return ConvexHull(std::move(ends), MaxOutlineCorners);
}

PixelRect Union(PixelRect a, PixelRect b) {
    // An empty rectangle must not take part, or its corner would stretch the result: an empty one
    // at (0, 0) with one at (20, 30) would reach all the way from the origin.
    if (a.IsEmpty() || b.IsEmpty()) return a.IsEmpty() ? b : a;
    const int left = std::min(a.X, b.X);
    const int top = std::min(a.Y, b.Y);
    return {left, top, std::max(a.X + a.Width, b.X + b.Width) - left, std::max(a.Y + a.Height, b.Y + b.Height) - top};
}

}  // namespace tarvelo::engine
