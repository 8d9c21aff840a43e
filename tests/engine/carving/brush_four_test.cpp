/*
 * Holds the vector brushes to the plain one: painting four or eight texels at once must give
 * exactly the bytes that the brush gives texel by texel. One template draws random inputs, hands
 * them to a function pointer and compares the results lane by lane. PaintFour and PaintEight fit
 * the register-wide brushes to that pointer by loading arrays into registers and storing the
 * result back. The eight-wide half also needs its macro at build time and a fitting processor at
 * run time.
 */
#include "engine/carving/brush_four.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>

#include "engine/carving/brush_eight.h"

#if defined(__SSE2__)

namespace tarvelo::engine {
namespace {

/// Texels and amounts at random, with the ends of every range more often than chance would bring them.
class Texels {
public:
    std::uint8_t Byte() {
        // Two picks in eight go to the ends, so 0 and 255 each come about once in eight draws, not
        // once in 256; the other picks keep the low eight bits of a second draw.
        const int pick = _random() % 8;
        if (pick == 0) return 0;
        if (pick == 1) return 255;
        return static_cast<std::uint8_t>(_random());
    }

    Rgba Texel() { return {Byte(), Byte(), Byte(), Byte()}; }

private:
    // The fixed seed gives the same texels on each run, so the round named in a failure can be met
    // again.
    std::mt19937 _random{24};
};

template <std::size_t Width>
using Lanes = std::array<std::int32_t, Width>;

/// Paints `Width` texels at once, as `Brush::PaintedAs<Paint>` paints each.
template <std::size_t Width>
using PaintAtOnce = std::array<Rgba, Width> (*)(const Brush& brush, const std::array<Rgba, Width>& texels,
                                                const std::array<Rgba, Width>& originals, const Lanes<Width>& covers,
                                                const Lanes<Width>& rims);

template <StampPaint Paint, std::size_t Width>
void ExpectAtOnceAsOneByOne(PaintAtOnce<Width> paintAtOnce) {
    for (const Color colour : {Color{0.26F, 0.19F, 0.17F, 0.63F}, Color{0.54F, 0.16F, 0.06F, 1}, Color::White(),
                               Color::Clear(), Color{1, 0, 0.5F, 0.01F}}) {
        const Brush brush(Paint, colour);
        // Made anew for each colour, so the colours all meet the same sequence of texels.
        Texels random;
        for (int round = 0; round < 20000; ++round) {
            std::array<Rgba, Width> texels{};
            std::array<Rgba, Width> originals{};
            Lanes<Width> covers{};
            Lanes<Width> rims{};
            for (std::size_t i = 0; i < Width; ++i) {
                texels[i] = random.Texel();
                originals[i] = random.Texel();
                covers[i] = random.Byte();
                rims[i] = random.Byte();
            }
            const std::array<Rgba, Width> painted = paintAtOnce(brush, texels, originals, covers, rims);
            for (std::size_t i = 0; i < Width; ++i) {
                // A failed assertion leaves only this function, so after a mismatch in one paint
                // the test still goes on to the next paint.
                ASSERT_EQ(painted[i], brush.PaintedAs<Paint>(texels[i], originals[i], covers[i], rims[i]))
                    << "texel " << i << " of round " << round;
            }
        }
    }
}

template <StampPaint Paint>
std::array<Rgba, 4> PaintFour(const Brush& brush, const std::array<Rgba, 4>& texels,
                              const std::array<Rgba, 4>& originals, const Lanes<4>& covers, const Lanes<4>& rims) {
    // The arrays are aligned for their small elements and not for a register, which is why the
    // loads and the store are of the unaligned kind.
    const auto load = [](const auto& values) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(&values)); };
    std::array<Rgba, 4> painted{};
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&painted),
                     BrushOfFour(brush).Painted<Paint>(load(texels), load(originals), load(covers), load(rims)));
    return painted;
}

TEST(BrushOfFour, PaintsEachTexelAsTheBrushDoesAlone) {
    ExpectAtOnceAsOneByOne<StampPaint::SubtractInvColor, 4>(&PaintFour<StampPaint::SubtractInvColor>);
    ExpectAtOnceAsOneByOne<StampPaint::CutMinRGB, 4>(&PaintFour<StampPaint::CutMinRGB>);
}

#if defined(TARVELO_EIGHT_AT_ONCE)
template <StampPaint Paint>
TARVELO_EIGHT_AT_ONCE std::array<Rgba, 8> PaintEight(const Brush& brush, const std::array<Rgba, 8>& texels,
                                                     const std::array<Rgba, 8>& originals, const Lanes<8>& covers,
                                                     const Lanes<8>& rims) {
    // A lambda would not share this function's instructions.
    const auto wide = [](const void* values) { return static_cast<const __m256i*>(values); };
    std::array<Rgba, 8> painted{};
    _mm256_storeu_si256(
        reinterpret_cast<__m256i*>(&painted),
        BrushOfEight(brush).Painted<Paint>(_mm256_loadu_si256(wide(&texels)), _mm256_loadu_si256(wide(&originals)),
                                           _mm256_loadu_si256(wide(&covers)), _mm256_loadu_si256(wide(&rims))));
    return painted;
}

TEST(BrushOfEight, PaintsEachTexelAsTheBrushDoesAlone) {
    // Comes before the first eight-wide call, since a processor without these instructions would
    // stop the whole test program at one.
    if (!CanPaintEightAtOnce()) GTEST_SKIP() << "this processor paints four at a time";
    ExpectAtOnceAsOneByOne<StampPaint::SubtractInvColor, 8>(&PaintEight<StampPaint::SubtractInvColor>);
    ExpectAtOnceAsOneByOne<StampPaint::CutMinRGB, 8>(&PaintEight<StampPaint::CutMinRGB>);
}
#endif

}  // namespace
}  // namespace tarvelo::engine

#endif
