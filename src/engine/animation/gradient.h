#pragma once

#include <vector>

#include "engine/core/color.h"

namespace tarvelo::engine {

class Value;

/// Colours spread evenly over 0..1; white without any. In content: one colour, or a list of them.
struct Gradient {
    std::vector<Color> Colors;

    Color Evaluate(float t) const;
};

void ReadValue(const Value& value, Gradient& result);

}  // namespace tarvelo::engine
