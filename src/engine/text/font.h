#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/atlas.h"
#include "engine/render/sprite.h"

namespace tarvelo::engine {

/// One letter, rasterised at one size.
struct Glyph {
    AtlasRegion Region;  // none for a blank
    Rect Bounds;         // in texels from the pen, y up
};

/// One of the system's fonts, opened when it is first used. Its measures are in ems, and so the same at every size.
/// Using one that is not installed throws.
class Font {
public:
    explicit Font(std::string fileName);
    ~Font();

    float Advance(char32_t letter);
    float Kerning(char32_t left, char32_t right);
    float CapHeight();

    /// With `size` texels to the em. With an `outline`, a stroke that reaches so many texels beyond the letter.
    const Glyph& GlyphOf(char32_t letter, int size, int outline);

private:
    struct Faces;

    Faces& Open();
    Glyph Rasterise(char32_t letter, int size, int outline);

    std::string _fileName;
    std::unique_ptr<Faces> _faces;
    std::unordered_map<char32_t, float> _advances;
    std::unordered_map<std::uint64_t, float> _kernings;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
};

/// What text is drawn with.
class FontLibrary {
public:
    FontLibrary();

    Font Regular{"Play-Regular.ttf"};
    Font Bold{"Play-Bold.ttf"};

    /// A picture of content/engine/text-sprites.yaml; empty for an unknown name.
    Sprite InlineSprite(std::string_view name);

private:
    struct SpriteTable;

    const SpriteTable* _sprites = nullptr;
};

FontLibrary& Fonts();

}  // namespace tarvelo::engine
