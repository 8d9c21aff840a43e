/*
 * Draws a sprite in the object's space, simple, sliced or tiled, and optionally through another
 * renderer's shape as a mask. `Draw` settles the masking and passes each shape to `DrawShape`,
 * which repeats remembered vertices where it can and otherwise has `DrawPicture` make them.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/render/painter.h"

namespace tarvelo::engine {
namespace {

constexpr float UnitsPerPixel = 1 / Sprite::PixelsPerUnit;

}  // namespace

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional("sprite", _sprite);
    fields.Optional("mode", _mode);
    fields.Optional("size", _size);
    fields.Optional("flipX", _flipX);
    fields.Optional("flipY", _flipY);
    fields.Optional("mask", _mask);
    fields.Optional("outsideMask", _showsOutsideMask);
}

Rect SpriteRenderer::LocalBounds() const {
    if (!_sprite) return {};
    const Rect bounds = _sprite.Bounds();
    // Without a set size, 200 px span 2 units; with a width of 3 the scale is 3 / 200. Scaling
    // both corners about the origin keeps the pivot on the object.
    const Vec2 scale = _size ? *_size / bounds.Size() : Vec2{UnitsPerPixel, UnitsPerPixel};
    return {bounds.Min * scale, bounds.Max * scale};
}

void SpriteRenderer::Draw(const Painter& world) {
    if (!_mask) return DrawShape(world, OwnPaint());

    // The order matters: the mask is written, tested by the sprite, then erased with the same
    // shape so that it does not affect later sprites. Calling `DrawShape` directly passes over any
    // mask the other renderer has itself.
    _mask->DrawShape(world.Masked(Masking::WriteMask), {});
    DrawShape(world.Masked(_showsOutsideMask ? Masking::OutsideMask : Masking::InsideMask), OwnPaint());
    _mask->DrawShape(world.Masked(Masking::EraseMask), {});
}

void SpriteRenderer::DrawShape(const Painter& world, const Paint& paint) {
    if (!_sprite || paint.Light.A <= 0) return;
    if (!HasPlainPicture()) {
        _memo.Forget();
        return DrawPicture(InOwnSpace(world).In(Affine::Scaling(FlipScale())), paint);
    }

    const Pose pose = Object().DrawnPose();
    DrawingInputs inputs;
    if (_memo.Follows(world)) {
        // Whatever the vertices depend on must be added here, or a change to it would go unnoticed
        // and the old picture be repeated. A set size enters through `LocalBounds`.
        inputs.Add(pose).Add(paint.Light).Add(paint.Dark).Add(paint.IsAdditive).Add(_sprite).Add(_mode);
        inputs.Add(LocalBounds()).Add(_flipX).Add(_flipY);
        if (_memo.Repeat(world, inputs)) return;
    }

    // Taken before drawing, as it marks where this sprite's vertices begin.
    const std::size_t first = world.VertexCount();
    DrawPicture(world.In(pose.Matrix()).In(Affine::Scaling(FlipScale())), paint);
    _memo.Keep(world, inputs, first);
}

void SpriteRenderer::DrawPicture(const Painter& painter, const Paint& paint) {
    switch (_mode) {
        case DrawMode::Simple:
            return painter.Quad(_sprite.Region(), LocalBounds(), paint);
        case DrawMode::Sliced:
            return painter.NineSlice(_sprite, LocalBounds(), UnitsPerPixel, paint);
        case DrawMode::Tiled:
            return painter.Tiled(_sprite, LocalBounds(), UnitsPerPixel, paint);
    }
}

}  // namespace tarvelo::engine
