#pragma once

#include "engine/core/math.h"

namespace tarvelo::engine {

class Value;

enum class Alignment { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

/// The place in a rectangle, as fractions of its width and height.
Vec2 FractionOf(Alignment alignment);

/// Along which axes a rectangle takes the size of what it holds.
enum class Fit { None, Width, Height, Both };

Vec2 Fitted(Vec2 size, Vec2 contentSize, Fit fit);

/// In content: `[left, bottom, right, top]`, `[sides, topAndBottom]` or one number for all.
struct Margins {
    Vec2 Low;
    Vec2 High;

    Vec2 Total() const { return Low + High; }
    Rect Inside(const Rect& area) const { return {area.Min + Low, Max(area.Min + Low, area.Max - High)}; }
};

void ReadValue(const Value& value, Margins& result);

/// What part of its parent a rectangle holds on to, in fractions. In content:
///   - an `Alignment`, or `[x, y]`: that point;
///   - `Stretch`: all of it;
///   - `StretchTop`, `StretchBottom`, `StretchLeft`, `StretchRight`: that edge;
///   - `StretchAcross`, `StretchDown`: a line through the centre;
///   - `[left, bottom, right, top]`.
struct Anchor {
    Rect Span{{0.5F, 0.5F}, {0.5F, 0.5F}};
};

void ReadValue(const Value& value, Anchor& result);

}  // namespace tarvelo::engine
