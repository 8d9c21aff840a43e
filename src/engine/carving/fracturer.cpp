/*
 * Breaks a sprite into shards and throws them outwards. Seeds are picked at random among the solid
 * texels, each texel is given to its nearest seed, and the carving is divided along that map. The
 * sprite then turns the pieces into shards, and those that have a body are pushed away from the
 * old centre.
 */
#include "engine/carving/fracturer.h"

#include <algorithm>
#include <limits>

#include "engine/carving/carvable_sprite.h"
#include "engine/carving/carving.h"
#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"

namespace tarvelo::engine {

namespace {

// Seed numbers are stored in a byte where 255 means no piece, so the cap must stay below that.
// Each texel is also measured against every seed.
constexpr int MostShards = 32;
constexpr int TriesPerSeed = 12;

// The cracks' zigzag, in texels.
constexpr int ToothLength = 22;
constexpr float ToothDepth = 7;

// The infinite start lets the first solid texel tried win while there are no seeds yet.
struct Nearest {
    std::uint8_t Seed = 0;
    float SquaredDistance = std::numeric_limits<float>::infinity();
};

Nearest NearestTo(Vec2 point, const std::vector<Vec2>& seeds) {
    Nearest nearest;
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        const float distance = (seeds[i] - point).SquaredLength();
        if (distance < nearest.SquaredDistance) nearest = {static_cast<std::uint8_t>(i), distance};
    }
    return nearest;
}

/// Solid texels that keep away from each other, so that the shards come out much of a size.
std::vector<Vec2> ScatterSeeds(const Pixmap& pixels, int count) {
    std::vector<Vec2> seeds;
    for (int i = 0; i < count; ++i) {
        Vec2 best;
        float bestRoom = 0;
        for (int attempt = 0; attempt < TriesPerSeed; ++attempt) {
            const int x = Random().Integer(0, pixels.Width);
            const int y = Random().Integer(0, pixels.Height);
            const Vec2 point{static_cast<float>(x), static_cast<float>(y)};
            // Empty texels and ones already taken by a seed score 0 and can't win, so seeds are
            // distinct, and a round without a better try adds none.
            const float room = Carving::IsSolid(pixels.At(x, y)) ? NearestTo(point, seeds).SquaredDistance : 0;
            if (room > bestRoom) std::tie(best, bestRoom) = std::pair(point, room);
        }
        if (bestRoom > 0) seeds.push_back(best);
    }
    return seeds;
}

std::vector<float> Zigzag(int length) {
    std::vector<float> offsets(length);
    float from = 0;
    float to = 0;
    for (int i = 0; i < length; ++i) {
        // The new target is worked out from the old one before the old becomes the start, so teeth
        // join without a jump and swing to opposite sides.
        if (i % ToothLength == 0) from = std::exchange(to, -Sign(to) * Random().Range(0, ToothDepth));
        // At i = 33 this is 11 / 22, halfway along the second tooth.
        offsets[i] = Lerp(from, to, static_cast<float>(i % ToothLength) / ToothLength);
    }
    return offsets;
}

/// Each texel goes to the nearest seed, as seen through a zigzag on either axis.
PieceMap Cracks(const Pixmap& pixels, const std::vector<Vec2>& seeds) {
    const std::vector<float> acrossRows = Zigzag(pixels.Height);
    const std::vector<float> acrossColumns = Zigzag(pixels.Width);
    PieceMap map{std::vector<std::uint8_t>(pixels.Pixels.size()), static_cast<int>(seeds.size())};
    for (int y = 0, index = 0; y < pixels.Height; ++y) {
        for (int x = 0; x < pixels.Width; ++x, ++index) {
            // The shift in x depends on the row and the shift in y on the column, which bends
            // cracks of either direction.
            const Vec2 point{static_cast<float>(x) + acrossRows[y], static_cast<float>(y) + acrossColumns[x]};
            map.Pieces[index] = NearestTo(point, seeds).Seed;
        }
    }
    return map;
}

}  // namespace

void Fracturer::Describe(Fields& fields) {
    fields.Optional("minPoints", _minPoints);
    fields.Optional("maxPoints", _maxPoints);
    fields.Optional("edgeColor", _edgeColor);
    fields.Optional("spin", _spin);
    fields.Optional("burst", _burst);
}

bool Fracturer::TryFracture() {
    if (!IsActiveAndEnabled()) return false;
    const Ref<CarvableSprite> sprite = Object().GetComponent<CarvableSprite>();
    const Carving& carving = sprite->OwnPixels();
    // The upper bound is exclusive, hence the + 1. A draw of 40 would be cut to 32.
    const int count = std::min(Random().Integer(_minPoints, _maxPoints + 1), MostShards);
    const std::vector<Vec2> seeds = ScatterSeeds(carving.Pixels(), count);
    // A single seed would take every texel, so there is nothing to split.
    if (seeds.size() < 2) return false;

    std::vector<Carving> shards = carving.Divide(Cracks(carving.Pixels(), seeds), _edgeColor);
    std::ranges::reverse(shards);
    // Read before the break, so that the burst starts from the middle of the unbroken sprite.
    const Vec2 centre = sprite->Centre();
    for (const Ref<CarvableSprite>& shard : sprite->BreakInto(std::move(shards))) {
        if (shard) Scatter(*shard, centre);
    }
    return true;
}

void Fracturer::Scatter(const CarvableSprite& shard, Vec2 centre) const {
    const Ref<RigidBody> body = shard.Object().GetComponent<RigidBody>();
    if (!body) return;
    // The burst is added to the shard's own velocity and is equally strong at any distance, while
    // the spin replaces what was there.
    body->SetVelocity(body->Velocity() + (shard.Centre() - centre).Normalized() * _burst);
    body->SetAngularVelocity(Random().Range(-_spin, _spin));
}

}  // namespace tarvelo::engine
