#pragma once

#include <string_view>
#include <vector>

#include "engine/text/rich_text.h"

namespace tarvelo::engine {

class Font;
class Painter;
struct Paint;

/// Rich text (see `RichTextReader`) broken into lines, and measured in ems.
/// It is drawn from glyphs rasterised for the size it has on the screen.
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

    void SetText(std::string_view text, Font& font);

    /// Breaks it at line feeds, and between words where a line would be wider than that. Returns its size.
    Vec2 Break(float maxWidth);

    void Draw(const Painter& painter, const Rect& area, const Style& style, const Paint& paint) const;

private:
    struct Letter : RichLetter {
        float X;  // as if the text were one line
        float Width;
    };

    struct Line {
        std::size_t Begin;
        std::size_t End;
        float Width;
    };

    float WidthOf(std::size_t begin, std::size_t end) const;
    Vec2 Extent() const;

    /// Calls `visit` with each letter and its pen position.
    template <class Visit>
    void ForEachLetter(const Rect& area, const Style& style, Visit visit) const;

    Font* _font = nullptr;
    std::vector<Letter> _letters;
    std::vector<Line> _lines;
};

}  // namespace tarvelo::engine
