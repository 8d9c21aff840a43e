#pragma once

#include <stdexcept>

#include "engine/core/math.h"

namespace tarvelo::engine {

// Box2D aborts on a NaN, and makes one out of numbers that overflow. These bounds lie far beyond any game's needs.
inline constexpr float MaxCoordinate = 1e5F;
inline constexpr float MaxExtent = 1e4F;
inline constexpr float MaxQuantity = 1e7F;

inline float Bounded(float value, float bound = MaxQuantity) {
    return std::isnan(value) ? 0 : std::clamp(value, -bound, bound);
}

inline Vec2 Bounded(Vec2 value, float bound = MaxQuantity) {
    return {Bounded(value.X, bound), Bounded(value.Y, bound)};
}

inline float NotNegative(float value) { return std::max(Bounded(value), 0.0F); }

/// Hands the value on, or throws.
inline float Finite(float value) {
    if (!std::isfinite(value)) throw std::invalid_argument("physics refused a value that is not finite");
    return value;
}

inline Vec2 Finite(Vec2 value) { return {Finite(value.X), Finite(value.Y)}; }

}  // namespace tarvelo::engine
