/*
 * Turns one texel into what a mark or a coat of colour leaves of it. Both public functions unpack
 * the bytes to floats, blend there and pack the result, so the blending itself neither rounds nor
 * clamps. The work holds no state, so texels can be done in any order.
 */
#include "engine/carving/stamp_paint.h"

namespace tarvelo::engine {

namespace {

// A stain covers what is bright in full, and gives dark lines only a little of its colour.
constexpr float LineBrightness = 0.2F;
constexpr float FillBrightness = 0.55F;
constexpr float DarkestStain = 0.3F;

// Colours in this file are premultiplied, as texels are.

Color Unpacked(Rgba texel) {
    const auto channel = [](std::uint8_t value) { return static_cast<float>(value) / 255; };
    return {channel(texel.R), channel(texel.G), channel(texel.B), channel(texel.A)};
}

Rgba Packed(Color color) {
    // Clamped first, as a subtraction can go below zero. The added half rounds to the nearest
    // byte: 0.5 gives 127.5, then 128.
    const auto channel = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5F); };
    return {channel(color.R), channel(color.G), channel(color.B), channel(color.A)};
}

Color Covering(Color texel, Color color) { return (color * texel.A).WithAlpha(texel.A); }

Color Darkest(Color a, Color b) { return {std::min(a.R, b.R), std::min(a.G, b.G), std::min(a.B, b.B), a.A}; }

Color Stain(Color original, Color color) {
    // Divides by alpha to undo the premultiplying, and takes an empty texel as black. A brightness
    // of 0.375 lies midway between the bounds, so the colour is scaled by 0.65.
    const float brightness = original.A > 0 ? std::max({original.R, original.G, original.B}) / original.A : 0;
    return color * Lerp(DarkestStain, 1, InverseLerp(LineBrightness, FillBrightness, brightness));
}

Color Painted(Color texel, Color original, const StampMark& mark, StampCover cover) {
    const float strength = cover.Shape * mark.Color.A;
    switch (mark.Paint) {
        case StampPaint::Cut:
            return texel * (1 - strength);
        case StampPaint::Heal:
            return Lerp(texel, original, strength);
        case StampPaint::Subtract:
            // With its alpha set to zero, the subtracted colour leaves the texel's alpha alone.
            return texel - Covering(texel, mark.Color).WithAlpha(0) * strength;
        case StampPaint::SubtractInvColor:
            return Lerp(texel, Covering(texel, Stain(original, mark.Color)), strength);
        case StampPaint::CutMinRGB:
            // The rim is darkened before the cut, so it shows where the shape itself takes little
            // away.
            return Lerp(texel, Darkest(texel, Covering(texel, mark.Color)), cover.Rim) * (1 - strength);
    }
    return texel;
}

}  // namespace

Rgba Painted(Rgba texel, Rgba original, const StampMark& mark, StampCover cover) {
    return Packed(Painted(Unpacked(texel), Unpacked(original), mark, cover));
}

Rgba Coated(Rgba texel, Color color) {
    const Color below = Unpacked(texel);
    return Packed(Lerp(below, Covering(below, color), color.A));
}

}  // namespace tarvelo::engine
