#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/core/math.h"

namespace tarvelo::engine {

/// A seeded generator that gives the same numbers on every machine.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Bits();

    /// At least 0 and below 1.
    float Value();
    float Range(float from, float to) { return from + (to - from) * Value(); }

    /// At least `from` and below `to`; `from` when that leaves nothing.
    int Integer(int from, int to);

    bool Chance(float probability) { return Value() < probability; }
    Vec2 Direction() { return Vec2::FromAngle(Range(0, 360)); }
    Vec2 InsideUnitCircle();

    /// Throws for an empty list.
    template <class List>
    auto& Pick(List& list) {
        if (std::empty(list)) throw std::out_of_range("cannot pick from an empty list");
        return list[Integer(0, static_cast<int>(std::size(list)))];
    }

    template <class List>
    void Shuffle(List& list) {
        for (int count = static_cast<int>(std::size(list)); count > 1; --count) {
            std::swap(list[count - 1], list[Integer(0, count)]);
        }
    }

private:
    std::uint64_t _state;
};

/// The source for the rules of the game.
RandomSource& Random();

/// The source for what is only looked at, so that tuning an effect changes no outcome.
RandomSource& CosmeticRandom();

}  // namespace tarvelo::engine
