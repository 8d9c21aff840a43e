/*
 * Blends between the two nearest of evenly spaced colours. With three colours, t = 0.75 lies at
 * 1.5, halfway between the second and the third.
 */
#include "engine/animation/gradient.h"

#include "engine/content/fields.h"

namespace tarvelo::engine {

Color Gradient::Evaluate(float t) const {
    if (Colors.empty()) return Color::White();

    const std::size_t last = Colors.size() - 1;
    const float along = Clamp01(t) * static_cast<float>(last);
    const auto from = static_cast<std::size_t>(along);
    // At t = 1 `from` is already the last index, so the next one is held there.
    return Lerp(Colors[from], Colors[std::min(from + 1, last)], along - static_cast<float>(from));
}

void ReadValue(const Value& value, Gradient& result) {
    result.Colors = value.IsList() ? value.As<std::vector<Color>>() : std::vector{value.As<Color>()};
}

}  // namespace tarvelo::engine
