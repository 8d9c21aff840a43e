/*
 * Draws from the engine's random source; the integer, box and rotation draws all go through the
 * float `Random`.
 */
#include "sandbox/core/d_math.h"

#include "engine/core/random.h"

namespace tarvelo::sandbox::DMath {

using engine::Vec2;

float Random(float min, float max) { return engine::Random().Range(min, max); }

// From 0 to 3, only 0 to 0.5 rounds to 0 but 0.5 to 1.5 to 1: the odds are 1/6, 1/3, 1/3, 1/6.
int Random(int min, int max) { return Round(Random(static_cast<float>(min), static_cast<float>(max))); }

int RandomSign() { return engine::Random().Chance(0.5F) ? 1 : -1; }

Vec2 RandomPointInsideBox(Vec2 corner, Vec2 oppositeCorner) {
    return {Random(corner.X, oppositeCorner.X), Random(corner.Y, oppositeCorner.Y)};
}

Vec2 RandomPointInsideBox2D(float extent, bool includeNegative) {
    const Vec2 corner{extent, extent};
    return RandomPointInsideBox(includeNegative ? -corner : Vec2{}, corner);
}

float RandomRotation() { return RandomByAmplitude(360); }

}  // namespace tarvelo::sandbox::DMath
