/*
 * Folds the window and pixels of every carvable layer that has a sprite into one running hash, and
 * prints it beside the number of layers. The hash depends on order, so equal labels also need
 * FindAll to return the layers in the same order.
 */
#include "carved_pixels.h"

#include <fmt/format.h>

#include <cstdint>
#include <span>

#include "engine/carving/carvable_sprite.h"
#include "engine/carving/carving.h"
#include "engine/core/world.h"

namespace tarvelo::bench {

namespace {

/// FNV-1a, 64 bits.
class Hash {
public:
    void Add(std::span<const std::byte> bytes) {
        for (const std::byte byte : bytes) _value = (_value ^ static_cast<std::uint64_t>(byte)) * Prime;
    }

    template <class Plain>
    void Add(const Plain& value) {
        // Hashes the value's raw bytes, so Plain should have no padding or pointers, which could
        // differ between equal values.
        Add(std::as_bytes(std::span(&value, 1)));
    }

    std::uint64_t Value() const { return _value; }

private:
    static constexpr std::uint64_t Prime = 0x100000001b3;
    std::uint64_t _value = 0xcbf29ce484222325;
};

}  // namespace

std::string CarvedPixels() {
    Hash hash;
    int layers = 0;
    // Those that were never marked get pixels of their own here, a copy of their picture.
    for (const engine::Ref<engine::CarvableSprite>& layer :
         engine::Objects().FindAll<engine::CarvableSprite>(engine::Inactive::Include)) {
        if (!layer->Sprite()) continue;
        const engine::Carving& carving = layer->OwnPixels();
        // The window goes in too, so that the same pixels in another place change the hash.
        hash.Add(carving.Window());
        hash.Add(std::as_bytes(std::span(carving.Pixels().Pixels)));
        ++layers;
    }
    return fmt::format("{} layers, pixels {:016x}", layers, hash.Value());
}

}  // namespace tarvelo::bench
