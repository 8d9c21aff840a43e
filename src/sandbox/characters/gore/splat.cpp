/*
 * Draws a blood stain whose sprite, size and turn are picked at random by `Initialize`. The
 * location also settles its tint, sorting order and clipping, and `Draw` applies the clipping each
 * time.
 */
#include "sandbox/characters/gore/splat.h"

#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/render/painter.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr int ForegroundOrder = 3;
constexpr int BackgroundOrder = 0;

}  // namespace

void Splat::Describe(Fields& fields) {
    SpriteRenderer::Describe(fields);
    fields.Required("sprites", _sprites);
    fields.Optional("backgroundTint", _backgroundTint);
    fields.Optional("minSizeMod", _minSizeMod);
    fields.Optional("maxSizeMod", _maxSizeMod);
}

void Splat::Draw(const Painter& world) { SpriteRenderer::Draw(_surface ? world.ClippedTo(*_surface) : world); }

void Splat::Initialize(SplatLocation location, Rect surface) {
    RandomSource& random = CosmeticRandom();
    SetSprite(random.Pick(_sprites));
    // The factor multiplies the scale that the object already has: a scale of 2 and a factor of
    // 1.5 give 3.
    Object().SetLocalScale(Object().LocalScale() * random.Range(_minSizeMod, _maxSizeMod));
    Object().SetAngle(static_cast<float>(random.Integer(-360, 360)));

    const bool isInFront = location == SplatLocation::Foreground;
    // A background stain ignores `surface` and is drawn whole.
    _surface = isInFront ? std::optional(surface) : std::nullopt;
    SetTint(isInFront ? Color::White() : _backgroundTint);
    SetSortingOrder(isInFront ? ForegroundOrder : BackgroundOrder);
}

}  // namespace tarvelo::sandbox
