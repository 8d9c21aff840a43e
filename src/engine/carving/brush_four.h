#pragma once

#if defined(__SSE2__)

#include <emmintrin.h>

#include "engine/carving/brush.h"

namespace tarvelo::engine {

/// Four texels side by side, painted at once exactly as `Brush::PaintedAs` paints each of them: the same whole
/// numbers, two texels to a register, a channel to each 16 bits. No product or sum of the brush reaches 2^16.
/// Only the paints that fires and wounds press over wide areas have it.
template <StampPaint Paint>
concept PaintsFourAtOnce = Paint == StampPaint::SubtractInvColor || Paint == StampPaint::CutMinRGB;

class BrushOfFour {
public:
    explicit BrushOfFour(const Brush& brush) : BrushOfFour(brush._color) {}

    /// `texels` and `originals` hold four texels each; `covers` and `rims` four amounts of 0 to 255, one a 32 bits.
    template <StampPaint Paint>
    requires PaintsFourAtOnce<Paint> __m128i Painted(__m128i texels, __m128i originals, __m128i covers, __m128i rims)
    const {
        const __m128i strength = Scaled(Narrowed(covers), _strength);
        const __m128i alpha = Narrowed(_mm_srli_epi32(texels, 24));
        const __m128i zero = _mm_setzero_si128();
        const __m128i first = _mm_unpacklo_epi8(texels, zero);
        const __m128i second = _mm_unpackhi_epi8(texels, zero);

        if constexpr (Paint == StampPaint::SubtractInvColor) {
            const __m128i light = Scaled(alpha, StainLight(originals));
            return _mm_packus_epi16(Mixed(first, Lit(Spread<0>(light), Spread<0>(alpha)), Spread<0>(strength)),
                                    Mixed(second, Lit(Spread<1>(light), Spread<1>(alpha)), Spread<1>(strength)));
        } else {
            const __m128i rim = Narrowed(rims);
            const auto paint = [&]<int Half>(__m128i channels) {
                const __m128i darkest = _mm_min_epi16(channels, Lit(Spread<Half>(alpha), Spread<Half>(alpha)));
                return Mixed(Mixed(channels, darkest, Spread<Half>(rim)), zero, Spread<Half>(strength));
            };
            return _mm_packus_epi16(paint.template operator()<0>(first), paint.template operator()<1>(second));
        }
    }

private:
    explicit BrushOfFour(Rgba colour)
        : _colour(_mm_setr_epi16(colour.R, colour.G, colour.B, 0, colour.R, colour.G, colour.B, 0)),
          _strength(_mm_set1_epi16(colour.A)) {}

    static __m128i Full() { return _mm_set1_epi16(255); }

    /// Four amounts of 32 bits each into the first four 16 bits.
    static __m128i Narrowed(__m128i amounts) { return _mm_packs_epi32(amounts, amounts); }

    /// `(value * amount + 255) >> 8` in each 16 bits.
    static __m128i Scaled(__m128i values, __m128i amounts) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(values, amounts), Full()), 8);
    }

    /// The amounts of the first two texels (`Half` 0) or of the last two, each over its texel's four channels.
    template <int Half>
    static __m128i Spread(__m128i amounts) {
        const __m128i doubled = _mm_unpacklo_epi16(amounts, amounts);
        return Half == 0 ? _mm_unpacklo_epi32(doubled, doubled) : _mm_unpackhi_epi32(doubled, doubled);
    }

    /// `(a * (255 - amount) + b * amount + 255) >> 8` in each channel.
    static __m128i Mixed(__m128i from, __m128i to, __m128i amounts) {
        const __m128i keep = _mm_sub_epi16(Full(), amounts);
        const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(from, keep), _mm_mullo_epi16(to, amounts));
        return _mm_srli_epi16(_mm_add_epi16(sum, Full()), 8);
    }

    /// The colour scaled by `light`, over `alpha`, for two texels.
    __m128i Lit(__m128i light, __m128i alpha) const {
        const __m128i alphaLanes = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
        return _mm_or_si128(Scaled(_colour, light), _mm_and_si128(alpha, alphaLanes));
    }

    /// As `Brush::StainLight`, for four originals.
    static __m128i StainLight(__m128i originals) {
        const __m128i byte = _mm_set1_epi32(0xFF);
        const __m128i red = Narrowed(_mm_and_si128(originals, byte));
        const __m128i green = Narrowed(_mm_and_si128(_mm_srli_epi32(originals, 8), byte));
        const __m128i blue = Narrowed(_mm_and_si128(_mm_srli_epi32(originals, 16), byte));
        const __m128i brightness = _mm_max_epi16(red, _mm_max_epi16(green, blue));
        const __m128i stain =
            _mm_add_epi16(_mm_set1_epi16(Brush::DarkestStain),
                          _mm_mullo_epi16(_mm_sub_epi16(brightness, _mm_set1_epi16(Brush::LineBrightness)),
                                          _mm_set1_epi16(Brush::StainContrast)));
        return _mm_min_epi16(_mm_max_epi16(stain, _mm_set1_epi16(Brush::DarkestStain)), Full());
    }

    __m128i _colour;    // red, green, blue and none, for two texels
    __m128i _strength;  // the colour's alpha
};

}  // namespace tarvelo::engine

#endif
