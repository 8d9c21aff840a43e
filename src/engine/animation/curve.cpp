/*
 * Computes eased values and smooth curves through keys. Eased derives the out and in-out forms
 * from a single "in" function per family. A Curve without keys goes through Eased; one with keys
 * stores a slope for each when it is built, and Evaluate blends between the two keys around the
 * time. Keys must rise strictly in time, which ReadValue checks and the constructor takes for
 * granted.
 */
#include "engine/animation/curve.h"

#include <array>

#include "engine/content/fields.h"

namespace tarvelo::engine {
namespace {

float InSine(float t) { return 1 - std::cos(t * Pi / 2); }
float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InExpo(float t) { return (std::exp2(10 * t) - 1) / 1023; }

float InBack(float t) {
    constexpr float Overshoot = 1.70158F;
    // Negative until t is about 0.63, with its lowest point near -0.1.
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

float InElastic(float t) {
    constexpr float Period = 0.3F;
    // The cosine is 1 at t = 1, so the curve still ends at 1.
    return InExpo(t) * std::cos((1 - t) * 2 * Pi / Period);
}

// Four parabolas, each a quarter as high as the next; the last is cut off at its top.
float InBounce(float t) {
    const float x = t * 2.75F;
    const auto arc = [x](float middle, float radius) { return radius * radius - (x - middle) * (x - middle); };
    // Each arc is positive only within its radius of its middle, and these stretches do not
    // overlap, so the maximum picks the arc that x is in.
    return std::max({arc(0.125F, 0.125F), arc(0.5F, 0.25F), arc(1.25F, 0.5F), arc(2.75F, 1)});
}

// In the order of `Ease`, where each of them stands as in, out and in-out.
constexpr std::array Families = {InSine, InQuad, InCubic, InExpo, InBack, InElastic, InBounce};

float SlopeBetween(Vec2 a, Vec2 b) { return (b.Y - a.Y) / (b.X - a.X); }

/// The harmonic mean of the slopes on both sides, which keeps the line between its keys.
float SlopeAt(const std::vector<Vec2>& keys, std::size_t i) {
    if (keys.size() == 1) return 0;
    if (i == 0) return SlopeBetween(keys[0], keys[1]);
    const float before = SlopeBetween(keys[i - 1], keys[i]);
    if (i + 1 == keys.size()) return before;
    const float after = SlopeBetween(keys[i], keys[i + 1]);
    // Slopes 1 and 3 give 1.5. At a peak, a dip or a flat side the slope is 0, which also keeps
    // the divisor from being zero.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

float Eased(Ease ease, float t) {
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);

    // InOutCubic is 9, so index is 8: 8 / 3 picks InCubic and 8 % 3 = 2 the in-out form.
    const int index = static_cast<int>(ease) - 1;
    const auto in = Families.at(index / 3);
    if (index % 3 == 0) return in(t);
    if (index % 3 == 1) return 1 - in(1 - t);
    return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

Curve::Curve(const std::vector<Vec2>& keys) {
    for (std::size_t i = 0; i < keys.size(); ++i) _keys.push_back({keys[i].X, keys[i].Y, SlopeAt(keys, i)});
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return Eased(_ease, time);

    // The first key after `time`. A key exactly at `time` becomes `from`, so span is never zero.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::Time);
    if (next == _keys.begin()) return next->Value;
    const Key& from = *std::prev(next);
    if (next == _keys.end()) return from.Value;

    const float span = next->Time - from.Time;
    const float t = (time - from.Time) / span;
    // The slope terms of a cubic Hermite curve. For keys (0, 0) and (2, 4), both of slope 2, t =
    // 0.25 gives 0.625 + 0.375 = 1, which is on the straight line.
    const float bend = (from.Slope * (1 - t) - next->Slope * t) * t * (1 - t) * span;
    return LerpUnclamped(from.Value, next->Value, t * t * (3 - 2 * t)) + bend;
}

void ReadValue(const Value& value, Curve& result) {
    if (!value.IsList()) {
        // A leading letter means the name of an ease; digits, signs and points go on to be read as
        // a number.
        const bool isName = !value.Text().empty() && std::isalpha(static_cast<unsigned char>(value.Text()[0])) != 0;
        result = isName ? Curve(value.As<Ease>()) : Curve::Constant(value.As<float>());
        return;
    }

    std::vector<Vec2> keys;
    for (const Value& item : value.Items()) {
        if (!item.IsList()) item.Expected("a key, as [time, value]");
        const auto key = item.As<Vec2>();
        if (!keys.empty() && key.X <= keys.back().X) item.Fail("the keys of a curve must rise in time");
        keys.push_back(key);
    }
    if (keys.empty()) value.Fail("a curve needs at least one key");
    result = Curve(keys);
}

}  // namespace tarvelo::engine
