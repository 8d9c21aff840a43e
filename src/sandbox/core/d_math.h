#pragma once

#include "engine/core/math.h"

/// Random numbers and rounding. A range given as a `Vec2` runs from its x to its y.
namespace tarvelo::sandbox::DMath {

inline constexpr float DefaultTolerance = 0.01F;

/// Halves go to the even neighbour.
inline int Round(float value) { return static_cast<int>(std::nearbyint(value)); }

inline bool AlmostZero(float a, float tolerance = DefaultTolerance) { return std::abs(a) < tolerance; }
inline bool Almost(float a, float b, float tolerance = DefaultTolerance) { return AlmostZero(a - b, tolerance); }
inline bool Almost(engine::Vec2 a, engine::Vec2 b, float threshold = DefaultTolerance) {
    return (a - b).Length() < threshold;
}

float Random(float min, float max);

/// Both ends are included, and are half as likely as the numbers between them.
int Random(int min, int max);

inline float RandomFloat(engine::Vec2 range) { return Random(range.X, range.Y); }
inline int RandomInt(engine::Vec2 range) { return Random(static_cast<int>(range.X), static_cast<int>(range.Y)); }
inline float RandomByAmplitude(float amplitude) { return Random(-amplitude, amplitude); }
int RandomSign();

engine::Vec2 RandomPointInsideBox(engine::Vec2 corner, engine::Vec2 oppositeCorner);

/// At most `extent` from the origin on each axis.
engine::Vec2 RandomPointInsideBox2D(float extent, bool includeNegative = true);

/// In degrees.
float RandomRotation();

}  // namespace tarvelo::sandbox::DMath
