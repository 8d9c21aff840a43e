#pragma once

#include <vector>

#include "engine/core/math.h"

namespace tarvelo::engine {

class Value;

/// The standard ways from 0 to 1. `Back` and `Elastic` overshoot.
enum class Ease {
    // clang-format off
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

/// `t` is held to 0..1.
float Eased(Ease ease, float t);

/// A value that depends on time: an ease, or a smooth line through keys that never overshoots them and is flat
/// beyond the outer ones. In content: the name of an ease, one number, or `[[time, value], ...]` in rising time.
class Curve {
public:
    Curve(Ease ease = Ease::Linear) : _ease(ease) {}
    explicit Curve(const std::vector<Vec2>& keys);

    static Curve Constant(float value) { return Curve(std::vector<Vec2>{{0, value}}); }

    float Evaluate(float time) const;

private:
    struct Key {
        float Time;
        float Value;
        float Slope;
    };

    Ease _ease = Ease::Linear;
    std::vector<Key> _keys;
};

void ReadValue(const Value& value, Curve& result);

}  // namespace tarvelo::engine
