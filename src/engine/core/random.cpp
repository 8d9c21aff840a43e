/*
 * Draws every kind of random value from the single 64-bit state, so adding, dropping or reordering
 * draws changes all later results.
 */
#include "engine/core/random.h"

namespace tarvelo::engine {

std::uint64_t RandomSource::Bits() {
    // SplitMix64.
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15U;
    bits = (bits ^ (bits >> 30U)) * 0xbf58476d1ce4e5b9U;
    bits = (bits ^ (bits >> 27U)) * 0x94d049bb133111ebU;
    return bits ^ (bits >> 31U);
}

// A float holds 24 bits exactly, so the largest result stays below 1 instead of rounding up to it.
float RandomSource::Value() { return static_cast<float>(Bits() >> 40U) * 0x1p-24F; }

int RandomSource::Integer(int from, int to) {
    if (to <= from) return from;
    // Widened first, as the span of two ints can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{to} - from);
    return static_cast<int>(from + static_cast<std::int64_t>(Bits() % count));
}

Vec2 RandomSource::InsideUnitCircle() {
    const Vec2 direction = Direction();
    // Area grows with the square of the radius; without the root, points would crowd the centre.
    return direction * std::sqrt(Value());
}

}  // namespace tarvelo::engine
