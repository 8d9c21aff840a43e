#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/sprite.h"

namespace tarvelo::engine {

class Font;
class Painter;
struct Paint;

/// UTF-8 text broken into lines, and measured in ems. It knows the tags `<color=#rrggbb>`, `</color>` and
/// `<sprite name=Coin>`, which names a picture of content/engine/text-sprites.yaml. Anything else is shown as it is.
class TextBlock {
public:
    struct Style {
        float Size;      // of an em
        Vec2 Alignment;  // fractions of the area
        float Outline;   // a width, in the area's units
        Color OutlineColor;

        /// Puts each glyph on whole pixels: sharpest, but it would wobble while it turns or grows.
        bool SnapsToPixels;
    };

    /// The text as it reads, without its tags.
    static std::string Plain(std::string_view text);

    void SetText(std::string_view text, Font& font);

    /// Breaks it at line feeds, and between words where a line would be wider than that. Returns its size.
    Vec2 Break(float maxWidth);

    void Draw(const Painter& painter, const Rect& area, const Style& style, const Paint& paint) const;

private:
    struct Letter {
        char32_t Code;
        engine::Sprite Sprite;
        std::optional<engine::Color> Color;
        float X;  // as if the text were one line
        float Width;
    };

    struct Line {
        std::size_t Begin;
        std::size_t End;
        float Width;
    };

    void AddLine(std::size_t begin, std::size_t end);
    float Height() const;

    template <class Visit>
    void ForEachLetter(const Rect& area, const Style& style, Visit visit) const;

    Font* _font = nullptr;
    std::vector<Letter> _letters;
    std::vector<Line> _lines;
};

}  // namespace tarvelo::engine
