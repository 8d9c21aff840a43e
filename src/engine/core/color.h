/*
 * Four-channel colour arithmetic that treats alpha like the other channels and never clamps its
 * results. Sums and products can therefore leave 0..1: `White() + White()` has 2 in each channel,
 * alpha included, and `White() - White()` equals `Clear()`, not `Black()`.
 */
#pragma once

#include "engine/core/math.h"

namespace tarvelo::engine {

/// Channels in 0..1, alpha not premultiplied.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(Color other) const { return {R + other.R, G + other.G, B + other.B, A + other.A}; }
    constexpr Color operator-(Color other) const { return {R - other.R, G - other.G, B - other.B, A - other.A}; }
    constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    constexpr Color operator*(float factor) const { return {R * factor, G * factor, B * factor, A * factor}; }
};

// Limits only `t`, not the channels, so 1.5 gives the same colour as 1.
constexpr Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

}  // namespace tarvelo::engine
