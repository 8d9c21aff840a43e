#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace tarvelo::engine {

class Value;
struct AtlasRegion;
struct Pixmap;
struct SpriteData;

/// An SVG picture under content/. In content: its path. Cheap to copy; using an empty one throws.
class Sprite {
public:
    /// In the world, 100 px of a picture are one unit. In the interface, one px is.
    static constexpr float PixelsPerUnit = 100;

    Sprite() = default;

    /// Throws `ContentError`.
    static Sprite Load(const std::string& path);

    const std::string& Path() const;

    /// The last part of the path.
    std::string Name() const;

    /// In the picture's px, y up, with the pivot at the origin.
    Rect Bounds() const;
    Vec2 Size() const { return Bounds().Size(); }

    /// The widths of a nine-slice's fixed edges in px: left and bottom as `Min`, right and top as `Max`.
    Rect Border() const;

    /// Takes a place in the atlas at the first call.
    const AtlasRegion& Region() const;

    /// The texels, rasterised at the first call and kept. For code that reads or edits them.
    const Pixmap& Pixels() const;

    /// Readies the `Pixels` of each, rasterising those that have none yet side by side. A picture that cannot be read
    /// is left to throw at its own first call.
    static void RasteriseAll(std::span<const Sprite> sprites);

    /// The pictures behind `sprites` that have no `Pixels` yet, each once.
    static std::vector<SpriteData*> WithoutPixels(std::span<const Sprite> sprites);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Sprite&) const = default;

private:
    SpriteData& Data() const;

    SpriteData* _data = nullptr;
};

void ReadValue(const Value& value, Sprite& result);

}  // namespace tarvelo::engine
