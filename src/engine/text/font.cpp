/*
 * Measures and rasterises the letters of installed fonts, and looks up the pictures that stand
 * inside text. Measures come from an unhinted face of 500 pixels and are divided into ems; glyphs
 * come from a second face, resized for each new glyph, and go into the texture atlas. Both faces
 * are opened on first use, and results are cached, so a repeated request touches neither.
 */
#include "engine/text/font.h"

#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>

#include "engine/content/content_library.h"
#include "engine/text/utf8.h"

namespace tarvelo::engine {
namespace {

// So large that whole pixels are fine enough.
constexpr int MeasuringSize = 500;

using Face = std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>;
using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

struct Metrics {
    int Left = 0;
    int Right = 0;
    int Bottom = 0;
    int Top = 0;
    int Advance = 0;
};

Metrics MetricsOf(const Face& face, char32_t letter) {
    Metrics of;
    TTF_GlyphMetrics32(face.get(), letter, &of.Left, &of.Right, &of.Bottom, &of.Top, &of.Advance);
    return of;
}

float InEms(int measured) { return static_cast<float>(measured) / MeasuringSize; }

// Takes the first file of exactly that name, in the system folders before those under HOME. Errors
// land in `failure` instead of being thrown, so a folder that does not exist is passed over.
std::filesystem::path FindFontFile(const std::string& name) {
    std::vector<std::filesystem::path> folders{"/usr/share/fonts", "/usr/local/share/fonts"};
    if (const char* home = std::getenv("HOME")) {
        for (const char* folder : {".local/share/fonts", ".fonts"})
            folders.push_back(std::filesystem::path(home) / folder);
    }
    for (const auto& folder : folders) {
        std::error_code failure;
        std::filesystem::recursive_directory_iterator entry(
            folder, std::filesystem::directory_options::skip_permission_denied, failure);
        for (; !failure && entry != end(entry); entry.increment(failure)) {
            if (entry->path().filename() == name) return entry->path();
        }
    }
    throw std::runtime_error(fmt::format("the font {} is not installed (Debian's package is fonts-play)", name));
}

Face OpenFace(const std::filesystem::path& file, int hinting) {
    Face face(TTF_OpenFont(file.c_str(), MeasuringSize), TTF_CloseFont);
    if (!face) throw std::runtime_error(fmt::format("{}: {}", file.string(), SDL_GetError()));
    TTF_SetFontHinting(face.get(), hinting);
    return face;
}

/// Nothing beyond the surface's edges.
std::uint8_t CoverageAt(const SDL_Surface& surface, int x, int y) {
    if (x < 0 || y < 0 || x >= surface.w || y >= surface.h) return 0;
    return static_cast<const std::uint8_t*>(surface.pixels)[y * surface.pitch + x];
}

/// The box around what is drawn, with a clear texel on every side.
PixelRect InkOf(const SDL_Surface& surface) {
    // Starts inside out, so `right` is still -1 if nothing was drawn.
    int left = surface.w, right = -1, top = surface.h, bottom = -1;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (CoverageAt(surface, x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    // Ink in columns 4 to 9 gives X 3 and width 8: six inked columns and a clear one on each side.
    // The box may begin at -1, where CoverageAt answers 0.
    return right < 0 ? PixelRect{} : PixelRect{left - 1, top - 1, right - left + 3, bottom - top + 3};
}

Pixmap InWhite(const SDL_Surface& surface, PixelRect area) {
    Pixmap picture(area.Width, area.Height);
    for (int y = 0; y < area.Height; ++y) {
        for (int x = 0; x < area.Width; ++x) {
            const std::uint8_t coverage = CoverageAt(surface, area.X + x, area.Y + y);
            picture.At(x, y) = {coverage, coverage, coverage, coverage};
        }
    }
    return picture;
}

}  // namespace

struct Font::Faces {
    /// The library counts its users.
    struct Library {
        Library() { TTF_Init(); }
        ~Library() { TTF_Quit(); }
    };

    explicit Faces(const std::filesystem::path& file)
        : Measuring(OpenFace(file, TTF_HINTING_NONE)), Drawing(OpenFace(file, TTF_HINTING_LIGHT)) {}

    // Must stay first: members are built in this order and destroyed in reverse, so the library
    // starts before the faces open and quits after they close. CapHeight reads Measuring and so
    // has to follow it.
    Library InUse;
    Face Measuring;
    Face Drawing;
    float CapHeight = InEms(MetricsOf(Measuring, U'H').Top);
};

Font::Font(std::string fileName) : _fileName(std::move(fileName)) {}

Font::~Font() = default;

Font::Faces& Font::Open() {
    // If the file is not found, this throws with `_faces` still empty, and the next call searches
    // again.
    if (!_faces) _faces = std::make_unique<Faces>(FindFontFile(_fileName));
    return *_faces;
}

float Font::CapHeight() { return Open().CapHeight; }

float Font::Advance(char32_t letter) {
    if (const auto known = _advances.find(letter); known != _advances.end()) return known->second;
    // The right side is evaluated first, so an exception from Open leaves no zero entry in the
    // cache.
    return _advances[letter] = InEms(MetricsOf(Open().Measuring, letter).Advance);
}

float Font::Kerning(char32_t left, char32_t right) {
    const std::uint64_t pair = std::uint64_t{left} << 32U | right;
    if (const auto known = _kernings.find(pair); known != _kernings.end()) return known->second;

    // The font's kerning shows only in shaped text. The letters around the pair hide what it overhangs.
    int width = 0;
    // A width of 1300 pixels is 2.6 ems; less 0.75 for each H and 0.6 and 0.55 for the pair, a
    // kerning of -0.05 remains.
    TTF_SizeUTF8(Open().Measuring.get(), ("H" + ToUtf8(left) + ToUtf8(right) + "H").c_str(), &width, nullptr);
    return _kernings[pair] = InEms(width) - 2 * Advance(U'H') - Advance(left) - Advance(right);
}

const Glyph& Font::GlyphOf(char32_t letter, int size, int outline) {
    // Size 64 with outline 2 makes the low half 4194306. An outline of 65536 or more would run
    // into the size.
    const std::uint64_t key = std::uint64_t{letter} << 32U | static_cast<unsigned>(size << 16 | outline);
    if (const auto known = _glyphs.find(key); known != _glyphs.end()) return known->second;
    return _glyphs[key] = Rasterise(letter, size, outline);
}

Glyph Font::Rasterise(char32_t letter, int size, int outline) {
    const Face& face = Open().Drawing;
    // The face keeps the outline of the glyph before, so it is cleared for measuring and added to
    // the pen's place by hand.
    TTF_SetFontOutline(face.get(), 0);
    TTF_SetFontSize(face.get(), size);

    // Where the library puts the pen on its surface.
    const Metrics metrics = MetricsOf(face, letter);
    // A letter that starts 3 texels left of the pen, with an outline of 2, puts the pen at 5.
    const int penX = std::max(-metrics.Left, 0) + outline;
    const int penY = std::max(TTF_FontAscent(face.get()), metrics.Top) + outline;

    // White on black, so that a texel's place in the palette is its coverage.
    TTF_SetFontOutline(face.get(), outline);
    const Surface surface(TTF_RenderGlyph32_Shaded(face.get(), letter, {255, 255, 255, 255}, {0, 0, 0, 255}),
                          SDL_FreeSurface);
    const PixelRect ink = surface ? InkOf(*surface) : PixelRect{};
    if (ink.IsEmpty()) return {};

    const AtlasRegion region = Textures().Allocate(ink.Width, ink.Height);
    // The picture is made now and held by the callback, which therefore does not need the surface
    // that is freed on return.
    Textures().Write(region, [picture = InWhite(*surface, ink)] { return picture; });

    // The surface counts y downwards and the glyph upwards: with the pen at 66, ink from 10 and 58
    // high ends at -2, below the baseline.
    const Vec2 corner{static_cast<float>(ink.X - penX), static_cast<float>(penY - ink.Y - ink.Height)};
    return {region, {corner, corner + Vec2{static_cast<float>(ink.Width), static_cast<float>(ink.Height)}}};
}

struct FontLibrary::SpriteTable {
    std::map<std::string, Sprite, std::less<>> Sprites;

    void Describe(Fields& fields) { fields.Required("sprites", Sprites); }
};

FontLibrary::FontLibrary() {
    // Looking up any name loads the table, and the result is dropped. The check holds `this`, so
    // the library must still be at its address when it runs.
    Content().AddDeferredCheck([this] { InlineSprite(""); });
}

Sprite FontLibrary::InlineSprite(std::string_view name) {
    if (_sprites == nullptr) _sprites = &Content().Load<SpriteTable>("engine/text-sprites");
    const auto found = _sprites->Sprites.find(name);
    return found != _sprites->Sprites.end() ? found->second : Sprite();
}

}  // namespace tarvelo::engine
