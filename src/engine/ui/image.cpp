/*
 * Draws a sprite or a plain colour into a rectangle, whole or partly filled. `Draw` first tries to
 * repeat the vertices of the last drawing and otherwise picks one of three ways: whole, straight
 * fill or round fill. The straight fill falls back on the whole drawing for sliced and tiled
 * pictures. All work on the area from `PictureArea`, in the object's own space.
 */
#include "engine/ui/image.h"

#include <array>

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/render/atlas.h"
#include "engine/render/painter.h"
#include "engine/ui/rect_transform.h"

namespace tarvelo::engine {
namespace {

// A round fill is a fan whose rim has a point on each corner of the picture.
constexpr float FanStep = 45;

// Parts are fractions of the area from its bottom left: a fill of 0.25 from the top gives {0,
// 0.75} to {1, 1}. Round fills do not come here.
Rect FilledPart(FillFrom from, float fill) {
    switch (from) {
        case FillFrom::Right:
            return {{1 - fill, 0}, {1, 1}};
        case FillFrom::Bottom:
            return {{0, 0}, {1, fill}};
        case FillFrom::Top:
            return {{0, 1 - fill}, {1, 1}};
        default:
            return {{0, 0}, {fill, 1}};
    }
}

/// Where a ray from the centre of the unit square leaves it.
Vec2 RimAt(float angle) {
    const Vec2 direction = Vec2::FromAngle(angle);
    // Stretches the direction until its longer side is 0.5: 45 degrees gives the corner {1, 1},
    // and 90 degrees the top middle {0.5, 1}.
    return Vec2{0.5F, 0.5F} + direction * (0.5F / std::max(std::abs(direction.X), std::abs(direction.Y)));
}

}  // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("sprite", _sprite);
    fields.Optional("keepAspect", _keepsAspect);
    fields.Optional("tiled", _isTiled);
    fields.Optional("pixelSize", _pixelSize);
    fields.Optional("fill", _fill);
    fields.Optional("fillFrom", _fillFrom);
}

void Image::Draw(const Painter& world) {
    const Rect area = PictureArea();
    if (Alpha() <= 0 || _fill <= 0 || area.Size().X <= 0 || area.Size().Y <= 0) return;

    const Pose pose = Object().DrawnPose();
    const Paint paint = OwnPaint();
    DrawingInputs inputs;
    if (_memo.Follows(world)) {
        // What shapes the vertices has to be among these inputs. A new field that is left out
        // would keep showing the old drawing after it changes.
        inputs.Add(pose).Add(area).Add(paint.Light).Add(paint.Dark).Add(paint.IsAdditive).Add(_sprite);
        inputs.Add(_keepsAspect).Add(_isTiled).Add(_pixelSize).Add(_fill).Add(_fillFrom).Add(_tileOffset);
        if (_memo.Repeat(world, inputs)) return;
    }

    // Read before anything is drawn, as it marks where this image's own vertices begin for `Keep`.
    const std::size_t first = world.VertexCount();
    const Painter painter = world.In(pose.Matrix());
    if (_fill >= 1) {
        DrawWhole(painter, area);
    } else if (_fillFrom == FillFrom::Clockwise || _fillFrom == FillFrom::CounterClockwise) {
        DrawRoundFill(painter, area);
    } else {
        DrawStraightFill(painter, area);
    }
    _memo.Keep(world, inputs, first);
}

Rect Image::PictureArea() const {
    const Rect frame = Frame().LocalRect();
    if (!_keepsAspect || !_sprite) return frame;
    // A sprite of 100 by 50 in a frame of 200 by 200 has the ratios 2 and 4; the smaller gives 200
    // by 100, centred.
    const Vec2 ratio = frame.Size() / _sprite.Size();
    return Rect::Around(frame.Centre(), _sprite.Size() * std::min(ratio.X, ratio.Y));
}

void Image::DrawWhole(const Painter& painter, const Rect& area) const {
    if (_isTiled && _sprite) {
        // Only the part of an offset within one tile matters. An X of 0.25 starts the pattern a
        // quarter tile further left; a Y of 0.25 becomes 0.75, so it starts three quarters of a
        // tile higher, which looks the same as a quarter lower.
        const Vec2 lead = Vec2{Repeat(_tileOffset.X, 1), Repeat(-_tileOffset.Y, 1)} * _sprite.Size() * _pixelSize;
        // The pattern grows to the left and upwards past the area, so it is clipped back to it.
        // Without an offset the two are equal and no clip is needed.
        const Rect pattern = area.Including({area.Min.X - lead.X, area.Max.Y + lead.Y});
        (pattern == area ? painter : painter.ClippedTo(area)).Tiled(_sprite, pattern, _pixelSize, OwnPaint());
    } else if (IsSliced()) {
        painter.NineSlice(_sprite, area, _pixelSize, OwnPaint());
    } else {
        painter.Quad(Picture(), area, OwnPaint());
    }
}

void Image::DrawStraightFill(const Painter& painter, const Rect& area) const {
    const Rect part = FilledPart(_fillFrom, _fill);
    const Rect shown{area.At(part.Min), area.At(part.Max)};
    if (IsSliced() || _isTiled) {
        // A bar keeps its round ends.
        DrawWhole(painter, shown);
    } else {
        // Passing `part` as well cuts the picture to the same fractions as the area, where
        // otherwise it would be squeezed.
        painter.Quad(Picture(), shown, OwnPaint(), part);
    }
}

void Image::DrawRoundFill(const Painter& painter, const Rect& area) const {
    const float turn = _fillFrom == FillFrom::Clockwise ? -1 : 1;
    const float sweep = _fill * 360;
    const auto vertex = [&area](Vec2 uv) { return MeshVertex{area.At(uv), uv}; };
    // A fill of 0.3 sweeps 108 degrees, in slices of 45, 45 and 18. Clockwise their rim points lie
    // at 90, 45, 0 and -18 degrees. Since the steps meet the corners, each slice's outer side runs
    // along one edge of the picture.
    for (float done = 0; done < sweep; done += FanStep) {
        const std::array slice{vertex({0.5F, 0.5F}), vertex(RimAt(90 + turn * done)),
                               vertex(RimAt(90 + turn * std::min(done + FanStep, sweep)))};
        painter.Triangles(Picture(), slice, OwnPaint());
    }
}

// The white region lets an image without a sprite go through the same drawing calls, coloured by
// its paint alone.
const AtlasRegion& Image::Picture() const { return _sprite ? _sprite.Region() : Textures().White(); }

// Keeping the aspect rules out slicing, so such a sprite is scaled as a whole, border included.
bool Image::IsSliced() const { return _sprite && !_keepsAspect && _sprite.Border() != Rect{}; }

}  // namespace tarvelo::engine
