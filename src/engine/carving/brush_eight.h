#pragma once

#include "engine/carving/brush_four.h"

#if defined(__SSE2__) && defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

#include <immintrin.h>

/// What paints eight texels at once. It runs only where `CanPaintEightAtOnce()`; everything else stays as the build's
/// own target. No fused multiply-add is allowed here, so that every product and sum rounds as the narrower code's do.
#define TARVELO_EIGHT_AT_ONCE __attribute__((target("avx2")))

namespace tarvelo::engine {

/// Whether this processor can.
inline bool CanPaintEightAtOnce() {
    static const bool can = __builtin_cpu_supports("avx2");
    return can;
}

/// Eight texels side by side, painted at once exactly as `BrushOfFour` paints each four of them: each half of the
/// register holds four texels and goes through the very same steps.
class BrushOfEight {
public:
    TARVELO_EIGHT_AT_ONCE explicit BrushOfEight(const Brush& brush) : BrushOfEight(brush._color) {}

    /// `texels` and `originals` hold eight texels each; `covers` and `rims` eight amounts of 0 to 255, one a 32 bits.
    template <StampPaint Paint>
    requires PaintsFourAtOnce<Paint> TARVELO_EIGHT_AT_ONCE __m256i Painted(__m256i texels, __m256i originals,
                                                                           __m256i covers, __m256i rims)
    const {
        const __m256i strength = Scaled(Narrowed(covers), _strength);
        const __m256i alpha = Narrowed(_mm256_srli_epi32(texels, 24));
        const __m256i zero = _mm256_setzero_si256();
        const __m256i first = _mm256_unpacklo_epi8(texels, zero);
        const __m256i second = _mm256_unpackhi_epi8(texels, zero);

        if constexpr (Paint == StampPaint::SubtractInvColor) {
            const __m256i light = Scaled(alpha, StainLight(originals));
            return _mm256_packus_epi16(Mixed(first, Lit(Spread<0>(light), Spread<0>(alpha)), Spread<0>(strength)),
                                       Mixed(second, Lit(Spread<1>(light), Spread<1>(alpha)), Spread<1>(strength)));
        } else {
            const __m256i rim = Narrowed(rims);
            return _mm256_packus_epi16(CutToDarkest<0>(first, alpha, rim, strength),
                                       CutToDarkest<1>(second, alpha, rim, strength));
        }
    }

private:
    TARVELO_EIGHT_AT_ONCE explicit BrushOfEight(Rgba colour)
        : _colour(_mm256_setr_epi16(colour.R, colour.G, colour.B, 0, colour.R, colour.G, colour.B, 0, colour.R,
                                    colour.G, colour.B, 0, colour.R, colour.G, colour.B, 0)),
          _strength(_mm256_set1_epi16(colour.A)) {}

    TARVELO_EIGHT_AT_ONCE static __m256i Full() { return _mm256_set1_epi16(255); }

    /// Four amounts of 32 bits each into the first four 16 bits, in each half.
    TARVELO_EIGHT_AT_ONCE static __m256i Narrowed(__m256i amounts) { return _mm256_packs_epi32(amounts, amounts); }

    /// `(value * amount + 255) >> 8` in each 16 bits.
    TARVELO_EIGHT_AT_ONCE static __m256i Scaled(__m256i values, __m256i amounts) {
        return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(values, amounts), Full()), 8);
    }

    /// In each half, the amounts of its first two texels (`Half` 0) or of its last two, over their four channels.
    template <int Half>
    TARVELO_EIGHT_AT_ONCE static __m256i Spread(__m256i amounts) {
        const __m256i doubled = _mm256_unpacklo_epi16(amounts, amounts);
        return Half == 0 ? _mm256_unpacklo_epi32(doubled, doubled) : _mm256_unpackhi_epi32(doubled, doubled);
    }

    /// `(a * (255 - amount) + b * amount + 255) >> 8` in each channel.
    TARVELO_EIGHT_AT_ONCE static __m256i Mixed(__m256i from, __m256i to, __m256i amounts) {
        const __m256i keep = _mm256_sub_epi16(Full(), amounts);
        const __m256i sum = _mm256_add_epi16(_mm256_mullo_epi16(from, keep), _mm256_mullo_epi16(to, amounts));
        return _mm256_srli_epi16(_mm256_add_epi16(sum, Full()), 8);
    }

    /// The colour scaled by `light`, over `alpha`, for two texels in each half.
    TARVELO_EIGHT_AT_ONCE __m256i Lit(__m256i light, __m256i alpha) const {
        const __m256i alphaLanes = _mm256_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1);
        return _mm256_or_si256(Scaled(_colour, light), _mm256_and_si256(alpha, alphaLanes));
    }

    /// Each channel down to the darkest the colour allows, as far as the rim reaches, then cut by the strength.
    template <int Half>
    TARVELO_EIGHT_AT_ONCE __m256i CutToDarkest(__m256i channels, __m256i alpha, __m256i rim, __m256i strength) const {
        const __m256i darkest = _mm256_min_epi16(channels, Lit(Spread<Half>(alpha), Spread<Half>(alpha)));
        return Mixed(Mixed(channels, darkest, Spread<Half>(rim)), _mm256_setzero_si256(), Spread<Half>(strength));
    }

    /// As `Brush::StainLight`, for eight originals.
    TARVELO_EIGHT_AT_ONCE static __m256i StainLight(__m256i originals) {
        const __m256i byte = _mm256_set1_epi32(0xFF);
        const __m256i red = Narrowed(_mm256_and_si256(originals, byte));
        const __m256i green = Narrowed(_mm256_and_si256(_mm256_srli_epi32(originals, 8), byte));
        const __m256i blue = Narrowed(_mm256_and_si256(_mm256_srli_epi32(originals, 16), byte));
        const __m256i brightness = _mm256_max_epi16(red, _mm256_max_epi16(green, blue));
        const __m256i stain =
            _mm256_add_epi16(_mm256_set1_epi16(Brush::DarkestStain),
                             _mm256_mullo_epi16(_mm256_sub_epi16(brightness, _mm256_set1_epi16(Brush::LineBrightness)),
                                                _mm256_set1_epi16(Brush::StainContrast)));
        return _mm256_min_epi16(_mm256_max_epi16(stain, _mm256_set1_epi16(Brush::DarkestStain)), Full());
    }

    __m256i _colour;    // red, green, blue and none, for four texels
    __m256i _strength;  // the colour's alpha
};

}  // namespace tarvelo::engine

#endif
