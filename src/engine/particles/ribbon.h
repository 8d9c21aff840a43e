#pragma once

#include <span>

#include "engine/animation/curve.h"
#include "engine/animation/gradient.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace tarvelo::engine {

/// Base of the renderers that draw a band along points: plain, or with a picture whose x runs along it.
class Ribbon : public Renderer {
public:
    void Describe(Fields& fields) override;

    float Width() const { return _width; }
    void SetWidth(float width) { _width = width; }

    /// Shifts a repeated picture towards the first point, in repeats.
    float Scroll() const { return _scroll; }
    void SetScroll(float scroll) { _scroll = scroll; }

protected:
    void DrawAlong(const Painter& painter, std::span<const Vec2> points) const;

private:
    /// One straight piece.
    struct Stretch {
        Vec2 From;
        Vec2 To;
        Vec2 FromSide;  // across the band, for a width of 2
        Vec2 ToSide;
        float Start;  // how far along the whole band it begins
        float End;
    };

    void DrawStretch(const Painter& painter, const Stretch& stretch, float totalLength) const;

    Sprite _sprite;
    float _width = 0.1F;
    float _repeatLength = 0;  // 0 stretches the picture over the whole band
    float _scroll = 0;

    // Both from the first point to the last.
    Curve _widthAlong = Curve::Constant(1);
    Gradient _colorAlong;
};

}  // namespace tarvelo::engine
