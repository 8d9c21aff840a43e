#pragma once

#include <cstdint>
#include <initializer_list>

namespace tarvelo::engine {

inline constexpr int LayerCount = 32;

/// A set of object layers. In content: a list of layer names or numbers, or `all`.
struct LayerMask {
    std::uint32_t Bits = 0;

    static constexpr LayerMask All() { return {~0U}; }
    static constexpr LayerMask Of(std::initializer_list<int> layers) {
        LayerMask mask;
        for (const int layer : layers) mask.Bits |= 1U << layer;
        return mask;
    }

    constexpr bool Contains(int layer) const { return (Bits >> layer & 1U) != 0; }

    constexpr bool operator==(const LayerMask&) const = default;
    constexpr LayerMask operator~() const { return {~Bits}; }
    constexpr LayerMask operator|(LayerMask other) const { return {Bits | other.Bits}; }
};

}  // namespace tarvelo::engine
