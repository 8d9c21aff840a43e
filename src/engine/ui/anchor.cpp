/*
 * Turns content values into anchors and margins, and alignments into fractions of a rectangle. The
 * shape of a value picks its reading: text is looked up as a name, a list of four is a rectangle,
 * and the rest is read as a `Vec2`. Fractions run from the bottom left, so a top edge has Y = 1.
 */
#include "engine/ui/anchor.h"

#include <array>

#include "engine/content/fields.h"

namespace tarvelo::engine {
namespace {

struct Stretch {
    std::string_view Name;
    Rect Span;
};

constexpr std::array Stretches{
    Stretch{"Stretch", {{0, 0}, {1, 1}}},           Stretch{"StretchTop", {{0, 1}, {1, 1}}},
    Stretch{"StretchBottom", {{0, 0}, {1, 0}}},     Stretch{"StretchLeft", {{0, 0}, {0, 1}}},
    Stretch{"StretchRight", {{1, 0}, {1, 1}}},      Stretch{"StretchAcross", {{0, 0.5F}, {1, 0.5F}}},
    Stretch{"StretchDown", {{0.5F, 0}, {0.5F, 1}}},
};

bool HasFourItems(const Value& value) { return value.IsList() && value.Items().size() == 4; }

// Tries the alignments first, which give a span of no size, and then `Stretches`. Names are
// gathered on the way only for the message, so that it lists what is accepted.
Rect NamedSpan(const Value& value) {
    if (const auto point = ParseEnum<Alignment>(value.Text())) return {FractionOf(*point), FractionOf(*point)};

    std::string names;
    for (const EnumMember& member : EnumMembers<Alignment>()) names += fmt::format("{}, ", member.Name);
    for (const Stretch& stretch : Stretches) {
        if (stretch.Name == value.Text()) return stretch.Span;
        names += fmt::format("{}, ", stretch.Name);
    }
    value.Expected(names + "or a list of fractions");
}

}  // namespace

Vec2 FractionOf(Alignment alignment) {
    // Relies on the enumerators standing in rows of three from the top: `Right` is 5, so column 2
    // and row 1 give {1, 0.5}. Reordering `Alignment` would move every anchor.
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

Vec2 Fitted(Vec2 size, Vec2 contentSize, Fit fit) {
    return {fit == Fit::Width || fit == Fit::Both ? contentSize.X : size.X,
            fit == Fit::Height || fit == Fit::Both ? contentSize.Y : size.Y};
}

void ReadValue(const Value& value, Margins& result) {
    if (HasFourItems(value)) {
        // The order left, bottom, right, top is that of a `Rect`, so its corners serve as the two
        // margins.
        const auto sides = value.As<Rect>();
        result = {sides.Min, sides.Max};
    } else {
        result.Low = result.High = value.As<Vec2>();
    }
}

void ReadValue(const Value& value, Anchor& result) {
    if (value.IsText()) {
        result.Span = NamedSpan(value);
    } else if (HasFourItems(value)) {
        result.Span = value.As<Rect>();
    } else {
        result.Span.Min = result.Span.Max = value.As<Vec2>();
    }
}

}  // namespace tarvelo::engine
