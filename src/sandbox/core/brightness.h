#pragma once

#include "engine/core/color.h"

namespace tarvelo::sandbox {

/// The value of hue, saturation and value.
constexpr float Brightness(engine::Color color) { return std::max({color.R, color.G, color.B}); }

/// The same hue and saturation at another value, and opaque.
constexpr engine::Color WithBrightness(engine::Color color, float value) {
    const engine::Color full = Brightness(color) > 0 ? color * (1 / Brightness(color)) : engine::Color::White();
    return (full * engine::Clamp01(value)).WithAlpha(1);
}

}  // namespace tarvelo::sandbox
