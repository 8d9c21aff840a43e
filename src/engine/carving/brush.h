#pragma once

#include <algorithm>

#include "engine/carving/stamp_mark.h"
#include "engine/render/pixmap.h"

namespace tarvelo::engine {

/// What a paint and a colour make of a texel. A body in a fire asks this a million times a second, so it works in
/// whole numbers: every amount runs from 0 to 255, and texels are premultiplied.
class Brush {
public:
    Brush(StampPaint paint, Color color)
        : _paint(paint), _color{Byte(color.R), Byte(color.G), Byte(color.B), Byte(color.A)} {}

    /// `original` is the texel in the untouched picture. `cover` is how much of it lies under the mark's shape,
    /// and `rim` how much under that shape grown a little.
    Rgba Painted(Rgba texel, Rgba original, int cover, int rim) const {
        switch (_paint) {
            case StampPaint::Cut:
                return PaintedAs<StampPaint::Cut>(texel, original, cover, rim);
            case StampPaint::Heal:
                return PaintedAs<StampPaint::Heal>(texel, original, cover, rim);
            case StampPaint::Subtract:
                return PaintedAs<StampPaint::Subtract>(texel, original, cover, rim);
            case StampPaint::SubtractInvColor:
                return PaintedAs<StampPaint::SubtractInvColor>(texel, original, cover, rim);
            case StampPaint::CutMinRGB:
                return PaintedAs<StampPaint::CutMinRGB>(texel, original, cover, rim);
        }
        return texel;
    }

    /// The same for a paint known where it is called, so that a loop over texels need not ask each time.
    template <StampPaint Paint>
    Rgba PaintedAs(Rgba texel, Rgba original, int cover, int rim) const {
        const int strength = Scaled(cover, _color.A);
        if constexpr (Paint == StampPaint::Cut) {
            return Mixed(texel, {}, strength);
        } else if constexpr (Paint == StampPaint::Heal) {
            return Mixed(texel, original, strength);
        } else if constexpr (Paint == StampPaint::Subtract) {
            return Combined(texel, Lit(Scaled(texel.A, strength), 0), [](int a, int b) { return std::max(a - b, 0); });
        } else if constexpr (Paint == StampPaint::SubtractInvColor) {
            return Mixed(texel, Lit(Scaled(texel.A, StainLight(original)), texel.A), strength);
        } else {
            const Rgba darkest = Combined(texel, Lit(texel.A, texel.A), [](int a, int b) { return std::min(a, b); });
            return Mixed(Mixed(texel, darkest, rim), {}, strength);
        }
    }

    /// The colour laid over the texel, which keeps its alpha.
    Rgba Coated(Rgba texel) const { return Mixed(texel, Lit(texel.A, texel.A), _color.A); }

private:
    friend class BrushOfFour;
    friend class BrushOfEight;

    static constexpr int Full = 255;

    // A stain covers what is bright in full, and gives dark lines only a little of its colour.
    static constexpr int LineBrightness = 50;
    static constexpr int DarkestStain = 76;
    static constexpr int StainContrast = 2;

    static std::uint8_t Byte(float share) { return static_cast<std::uint8_t>(Clamp01(share) * Full + 0.5F); }

    /// Exact at both ends, and needs no division.
    static int Scaled(int value, int amount) { return (value * amount + Full) >> 8; }

    template <class Combine>
    static Rgba Combined(Rgba a, Rgba b, Combine combine) {
        const auto channel = [&](int first, int second) { return static_cast<std::uint8_t>(combine(first, second)); };
        return {channel(a.R, b.R), channel(a.G, b.G), channel(a.B, b.B), channel(a.A, b.A)};
    }

    static Rgba Mixed(Rgba from, Rgba to, int amount) {
        return Combined(from, to, [amount](int a, int b) { return (a * (Full - amount) + b * amount + Full) >> 8; });
    }

    static int StainLight(Rgba original) {
        const int brightness = std::max(original.R, std::max(original.G, original.B));
        return std::clamp(DarkestStain + (brightness - LineBrightness) * StainContrast, DarkestStain, Full);
    }

    Rgba Lit(int light, std::uint8_t alpha) const {
        const auto channel = [light](int value) { return static_cast<std::uint8_t>(Scaled(value, light)); };
        return {channel(_color.R), channel(_color.G), channel(_color.B), alpha};
    }

    StampPaint _paint;
    Rgba _color;
};

}  // namespace tarvelo::engine
