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
        const int pick = _random() % 8;
        if (pick == 0) return 0;
        if (pick == 1) return 255;
        return static_cast<std::uint8_t>(_random());
    }

    Rgba Texel() { return {Byte(), Byte(), Byte(), Byte()}; }

private:
    std::mt19937 _random{24};
};

template <StampPaint Paint>
void ExpectFourAtOnceAsOneByOne(Color colour) {
    const Brush brush(Paint, colour);
    const BrushOfFour four(brush);
    Texels random;
    for (int round = 0; round < 20000; ++round) {
        std::array<Rgba, 4> texels{};
        std::array<Rgba, 4> originals{};
        std::array<std::int32_t, 4> covers{};
        std::array<std::int32_t, 4> rims{};
        for (int i = 0; i < 4; ++i) {
            texels[i] = random.Texel();
            originals[i] = random.Texel();
            covers[i] = random.Byte();
            rims[i] = random.Byte();
        }
        const auto load = [](const auto& values) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(&values)); };
        std::array<Rgba, 4> painted{};
        _mm_storeu_si128(reinterpret_cast<__m128i*>(&painted),
                         four.Painted<Paint>(load(texels), load(originals), load(covers), load(rims)));
        for (int i = 0; i < 4; ++i) {
            ASSERT_EQ(painted[i], brush.PaintedAs<Paint>(texels[i], originals[i], covers[i], rims[i]))
                << "texel " << i << " of round " << round;
        }
    }
}

TEST(BrushOfFour, PaintsEachTexelAsTheBrushDoesAlone) {
    for (const Color colour : {Color{0.26F, 0.19F, 0.17F, 0.63F}, Color{0.54F, 0.16F, 0.06F, 1}, Color::White(),
                               Color::Clear(), Color{1, 0, 0.5F, 0.01F}}) {
        ExpectFourAtOnceAsOneByOne<StampPaint::SubtractInvColor>(colour);
        ExpectFourAtOnceAsOneByOne<StampPaint::CutMinRGB>(colour);
    }
}

#if defined(TARVELO_EIGHT_AT_ONCE)
template <StampPaint Paint>
TARVELO_EIGHT_AT_ONCE void ExpectEightAtOnceAsOneByOne(Color colour) {
    const Brush brush(Paint, colour);
    const BrushOfEight eight(brush);
    Texels random;
    for (int round = 0; round < 20000; ++round) {
        std::array<Rgba, 8> texels{};
        std::array<Rgba, 8> originals{};
        std::array<std::int32_t, 8> covers{};
        std::array<std::int32_t, 8> rims{};
        for (int i = 0; i < 8; ++i) {
            texels[i] = random.Texel();
            originals[i] = random.Texel();
            covers[i] = random.Byte();
            rims[i] = random.Byte();
        }
        std::array<Rgba, 8> painted{};
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(&painted),
                            eight.Painted<Paint>(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(&texels)),
                                                 _mm256_loadu_si256(reinterpret_cast<const __m256i*>(&originals)),
                                                 _mm256_loadu_si256(reinterpret_cast<const __m256i*>(&covers)),
                                                 _mm256_loadu_si256(reinterpret_cast<const __m256i*>(&rims))));
        for (int i = 0; i < 8; ++i) {
            ASSERT_EQ(painted[i], brush.PaintedAs<Paint>(texels[i], originals[i], covers[i], rims[i]))
                << "texel " << i << " of round " << round;
        }
    }
}

TEST(BrushOfEight, PaintsEachTexelAsTheBrushDoesAlone) {
    if (!CanPaintEightAtOnce()) GTEST_SKIP() << "this processor paints four at a time";
    for (const Color colour : {Color{0.26F, 0.19F, 0.17F, 0.63F}, Color{0.54F, 0.16F, 0.06F, 1}, Color::White(),
                               Color::Clear(), Color{1, 0, 0.5F, 0.01F}}) {
        ExpectEightAtOnceAsOneByOne<StampPaint::SubtractInvColor>(colour);
        ExpectEightAtOnceAsOneByOne<StampPaint::CutMinRGB>(colour);
    }
}
#endif

}  // namespace
}  // namespace tarvelo::engine

#endif
