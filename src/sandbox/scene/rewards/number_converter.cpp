/*
 * Shortens a count for display to one decimal and a suffix, trying the largest magnitude first, so
 * that 2345678 matches M before K.
 */
#include "sandbox/scene/rewards/number_converter.h"

#include <fmt/core.h>

#include <cmath>

namespace tarvelo::sandbox::NumberConverter {

namespace {

struct Magnitude {
    double Size;
    char Suffix;
};

constexpr Magnitude Magnitudes[] = {{1e9, 'B'}, {1e6, 'M'}, {1e3, 'K'}};

}  // namespace

std::string ConvertToString(int number) {
    for (const auto [size, suffix] : Magnitudes) {
        // 2345678 / 1e5 is about 23.5, which rounds to 23 and gives "2.3M".
        if (number >= size) return fmt::format("{:.1f}{}", std::round(number / (size / 10)) / 10, suffix);
    }
    return std::to_string(number);
}

}  // namespace tarvelo::sandbox::NumberConverter
