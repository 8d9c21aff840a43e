#include "engine/particles/ribbon.h"

#include <array>

#include "engine/content/fields.h"
#include "engine/render/atlas.h"
#include "engine/render/painter.h"

namespace tarvelo::engine {
namespace {

// Bounds the work for a band that is endless, or whose picture is tiny.
constexpr float MaxRepeatsInAStretch = 1000;

/// The side of a piece that runs along `own`, where it meets one that runs along `other`.
/// A gentle bend is mitred; at a sharp one, such as a ricochet, each piece ends square.
Vec2 SideAtJoint(Vec2 own, Vec2 other) {
    const float cosine = Dot(own, other);
    return cosine > 0 ? (own + other).Perpendicular() / (1 + cosine) : own.Perpendicular();
}

}  // namespace

void Ribbon::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional("sprite", _sprite);
    fields.Optional("width", _width);
    fields.Optional("repeatLength", _repeatLength);
    fields.Optional("widthAlong", _widthAlong);
    fields.Optional("colorAlong", _colorAlong);
}

void Ribbon::DrawAlong(const Painter& painter, std::span<const Vec2> points) const {
    float totalLength = 0;
    for (std::size_t i = 1; i < points.size(); ++i) totalLength += (points[i] - points[i - 1]).Length();
    if (!std::isfinite(totalLength)) return;

    const auto directionTo = [points](std::size_t i) {
        return i > 0 && i < points.size() ? (points[i] - points[i - 1]).Normalized() : Vec2{};
    };
    float start = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float end = start + (points[i] - points[i - 1]).Length();
        const Vec2 direction = directionTo(i);
        const Vec2 fromSide = SideAtJoint(direction, directionTo(i - 1));
        const Vec2 toSide = SideAtJoint(direction, directionTo(i + 1));
        if (end > start) DrawStretch(painter, {points[i - 1], points[i], fromSide, toSide, start, end}, totalLength);
        start = end;
    }
}

void Ribbon::DrawStretch(const Painter& painter, const Stretch& stretch, float totalLength) const {
    const bool repeats = _sprite && _repeatLength > 0;
    const auto pictureAt = [&](float along) {
        return repeats ? along / _repeatLength + Repeat(_scroll, 1) : along / totalLength;
    };
    const float first = pictureAt(stretch.Start);
    const float last = std::min(pictureAt(stretch.End), first + MaxRepeatsInAStretch);

    // An atlas cannot repeat a picture, so each repeat is a quad of its own.
    for (auto index = static_cast<int>(first); static_cast<float>(index) < last; ++index) {
        const auto repeat = static_cast<float>(index);
        const auto corner = [&](float u, float v) {
            const float picture = std::clamp(repeat + u, first, last);
            const float t = InverseLerp(first, last, picture);
            const float along = Lerp(stretch.Start, stretch.End, t) / totalLength;
            const float across = (v - 0.5F) * _width * _widthAlong.Evaluate(along);
            return MeshVertex{Lerp(stretch.From, stretch.To, t) + Lerp(stretch.FromSide, stretch.ToSide, t) * across,
                              {picture - repeat, v},
                              _colorAlong.Evaluate(along)};
        };
        const std::array vertices{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 0), corner(1, 1), corner(0, 1)};
        painter.Triangles(_sprite ? _sprite.Region() : Textures().White(), vertices, OwnPaint());
    }
}

}  // namespace tarvelo::engine
