/*
 * Lays out rich text in ems and draws it with glyphs rasterised for its size on the screen.
 * SetText places the letters as if on one line, Break cuts that row into lines, and Draw places
 * them in an area; without Break after SetText nothing is drawn. Because the row is kept, Break
 * can be called again with another width without measuring anew. The block keeps a pointer to the
 * font, which must outlive it.
 */
#include "engine/text/text_block.h"

#include "engine/render/painter.h"
#include "engine/text/font.h"

namespace tarvelo::engine {
namespace {

// In ems.
constexpr float LineHeight = 1.2F;
constexpr float SpriteHeight = 1.1F;

// In texels to the em. Above the first, only a few sizes to each doubling take room in the atlas.
constexpr float MaxExactSize = 64;
constexpr float MaxRasterSize = 256;
constexpr float SizesPerDoubling = 3;

// Sizes up to 64 are rounded, but never to 0. Larger ones go up to the next third of a doubling,
// so that glyphs are shrunk rather than stretched: 100 becomes 2^(20/3), about 102. Beyond 256
// they are stretched after all.
float RasterSizeFor(float pixels) {
    if (pixels <= MaxExactSize) return std::max(std::round(pixels), 1.0F);
    const float step = std::ceil(std::log2(pixels) * SizesPerDoubling) / SizesPerDoubling;
    return std::min(std::round(std::exp2(step)), MaxRasterSize);
}

/// Draws the glyphs of one font at one size.
class GlyphBrush {
public:
    GlyphBrush(const Painter& painter, Font& font, const TextBlock::Style& style) : _painter(painter), _font(font) {
        const Affine& toScreen = painter.ToScreen();
        const float scale = std::max(toScreen.AxisX.Length(), toScreen.AxisY.Length());
        const bool isUpright = toScreen.AxisX == Vec2{scale, 0} && toScreen.AxisY == Vec2{0, scale};
        const float size = RasterSizeFor(style.Size * scale);

        _size = static_cast<int>(size);
        _snaps = style.SnapsToPixels && isUpright && scale > 0 && size <= MaxExactSize;
        // When snapping, a texel is exactly one screen pixel, even if that changes the letter's
        // size a little: 30.6 pixels are drawn as 31. Otherwise the rounded size is scaled back to
        // the size asked for.
        _texel = _snaps ? 1 / scale : style.Size / size;
    }

    void Draw(char32_t letter, Vec2 pen, float outline, const Paint& paint) const {
        const Glyph& glyph = _font.GlyphOf(letter, _size, outline > 0 ? WholeTexels(outline) : 0);
        if (!glyph.Region) return;
        if (_snaps) {
            // Moves the pen to the nearest whole pixel: 10.3 on the screen becomes 10, and the
            // shift of -0.3 pixels is turned back into the painter's units.
            const Vec2 onScreen = _painter.ToScreen().Point(pen);
            pen += (Vec2{std::floor(onScreen.X + 0.5F), std::floor(onScreen.Y + 0.5F)} - onScreen) * _texel;
        }
        _painter.Quad(glyph.Region, {pen + glyph.Bounds.Min * _texel, pen + glyph.Bounds.Max * _texel}, paint);
    }

private:
    int WholeTexels(float length) const {
        // A thin outline still gets one texel instead of vanishing. The range is valid because
        // `_size` is at least 1.
        return static_cast<int>(std::clamp(std::round(length / _texel), 1.0F, static_cast<float>(_size)));
    }

    const Painter& _painter;
    Font& _font;
    int _size;
    bool _snaps;
    float _texel;  // in the painter's units
};

/// The same paint in another colour, as faded as it was.
Paint Recoloured(Paint paint, Color color) {
    paint.Light = color.WithAlpha(color.A * paint.Light.A);
    return paint;
}

}  // namespace

void TextBlock::SetText(std::string_view text, Font& font) {
    _font = &font;
    _letters.clear();
    _lines.clear();

    float x = 0;
    char32_t previous = 0;
    RichTextReader reader(text);
    while (const auto letter = reader.Next()) {
        const Sprite& sprite = letter->Sprite;
        const float width = sprite ? SpriteHeight * sprite.Size().X / sprite.Size().Y : font.Advance(letter->Code);
        // Spaces, line feeds and pictures, whose code is 0, take no kerning on either side.
        if (previous > U' ' && letter->Code > U' ') x += font.Kerning(previous, letter->Code);
        _letters.push_back({*letter, x, width});
        x += width;
        previous = letter->Code;
    }
}

Vec2 TextBlock::Break(float maxWidth) {
    _lines.clear();
    std::size_t begin = 0;
    const auto endLineAt = [&](std::size_t end) {
        // The letter at `end` is the space or line feed that is dropped, so the next line begins
        // after it.
        _lines.push_back({begin, end, WidthOf(begin, end)});
        begin = end + 1;
    };

    std::size_t lastSpace = 0;
    for (std::size_t i = 0; i < _letters.size(); ++i) {
        if (_letters[i].Code == U'\n') {
            endLineAt(i);
        } else if (_letters[i].Code == U' ') {
            // Not measured here, so a space that overhangs the width breaks nothing by itself.
            lastSpace = i;
        } else if (lastSpace > begin && WidthOf(begin, i + 1) > maxWidth) {
            endLineAt(lastSpace);
        }
    }
    if (begin < _letters.size()) endLineAt(_letters.size());
    return Extent();
}

float TextBlock::WidthOf(std::size_t begin, std::size_t end) const {
    return begin < end ? _letters[end - 1].X + _letters[end - 1].Width - _letters[begin].X : 0;
}

Vec2 TextBlock::Extent() const {
    if (_lines.empty()) return {};
    // Three lines take 1 + 1.2 * 2 = 3.4 ems.
    return {std::ranges::max(_lines, {}, &Line::Width).Width, 1 + LineHeight * static_cast<float>(_lines.size() - 1)};
}

template <class Visit>
void TextBlock::ForEachLetter(const Rect& area, const Style& style, Visit visit) const {
    // Capitals stand in the middle of their em, which is what looks centred.
    const Vec2 anchor = area.At(style.Alignment);
    // One line centred with capitals of 0.7 gets 0.5 - 0.85 = -0.35, so they reach from -0.35 to
    // 0.35 around the anchor.
    float baseline = Extent().Y * (1 - style.Alignment.Y) - (1 + _font->CapHeight()) / 2;
    for (const Line& line : _lines) {
        for (std::size_t i = line.Begin; i < line.End; ++i) {
            const float x = _letters[i].X - _letters[line.Begin].X - line.Width * style.Alignment.X;
            visit(_letters[i], anchor + Vec2{x, baseline} * style.Size);
        }
        baseline -= LineHeight;
    }
}

void TextBlock::Draw(const Painter& painter, const Rect& area, const Style& style, const Paint& paint) const {
    // Lines exist only once SetText has set the font, so it is not null below.
    if (_lines.empty()) return;
    const GlyphBrush brush(painter, *_font, style);

    // All outlines come first, so that none covers a neighbour's face.
    if (style.Outline > 0) {
        ForEachLetter(area, style, [&](const Letter& letter, Vec2 pen) {
            if (!letter.Sprite) brush.Draw(letter.Code, pen, style.Outline, Recoloured(paint, style.OutlineColor));
        });
    }
    ForEachLetter(area, style, [&](const Letter& letter, Vec2 pen) {
        if (letter.Sprite) {
            // Centred on the capitals: at a cap height of 0.7, the picture reaches from -0.2 to
            // 0.9 ems above the baseline.
            const Vec2 centre = pen + Vec2{letter.Width, _font->CapHeight()} * (style.Size / 2);
            painter.Quad(letter.Sprite.Region(), Rect::Around(centre, Vec2{letter.Width, SpriteHeight} * style.Size),
                         Recoloured(paint, Color::White()));
        } else {
            brush.Draw(letter.Code, pen, 0, letter.Color ? Recoloured(paint, *letter.Color) : paint);
        }
    });
}

}  // namespace tarvelo::engine
