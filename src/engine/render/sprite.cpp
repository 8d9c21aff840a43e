/*
 * Implements a sprite as a pointer to data that the sprite library owns, so copies share one set
 * of texels and one atlas place. Both are made on demand: the texels by `Pixels` or in bulk by
 * `RasteriseAll`, the atlas place by `Region`, which reuses texels that are already there. A
 * `Pixels.Width` of 0 marks a picture without kept texels throughout.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/content/document.h"
#include "engine/content/value.h"
#include "engine/core/ref.h"
#include "engine/core/workers.h"
#include "engine/render/sprite_library.h"

namespace tarvelo::engine {
namespace {

Pixmap Rasterise(const SpriteData& data) { return Pixmap::FromSvg(data.File, data.TexelWidth, data.TexelHeight); }

}  // namespace

Sprite Sprite::Load(const std::string& path) {
    Sprite sprite;
    sprite._data = &Sprites().Load(path);
    return sprite;
}

SpriteData& Sprite::Data() const {
    if (_data == nullptr) ThrowEmptyRef();
    return *_data;
}

const std::string& Sprite::Path() const { return Data().Path; }
// Without a slash `rfind` gives npos, and adding 1 wraps it to 0, so "star" stays whole while
// "ui/star" gives "star".
std::string Sprite::Name() const { return Path().substr(Path().rfind('/') + 1); }
Rect Sprite::Bounds() const { return Data().Bounds; }
Rect Sprite::Border() const { return Data().Border; }

const AtlasRegion& Sprite::Region() const {
    SpriteData& data = Data();
    if (!data.Region) {
        data.Region = Textures().Allocate(data.TexelWidth, data.TexelHeight);
        // Texels once rasterised stay as they are, so a picture that has them is not rasterised again.
        const Pixmap* const ready = data.Pixels.Width == 0 ? nullptr : &data.Pixels;
        Textures().Write(data.Region, [&data, ready] { return ready != nullptr ? *ready : Rasterise(data); });
    }
    return data.Region;
}

const Pixmap& Sprite::Pixels() const {
    SpriteData& data = Data();
    if (data.Pixels.Width == 0) data.Pixels = Rasterise(data);
    return data.Pixels;
}

std::vector<SpriteData*> Sprite::WithoutPixels(std::span<const Sprite> sprites) {
    std::vector<SpriteData*> missing;
    for (const Sprite& sprite : sprites) {
        SpriteData& data = sprite.Data();
        // Several sprites may share one picture; listing it once keeps two workers from
        // rasterising it twice.
        if (data.Pixels.Width == 0 && std::ranges::find(missing, &data) == missing.end()) missing.push_back(&data);
    }
    return missing;
}

void Sprite::RasteriseAll(std::span<const Sprite> sprites) {
    const std::vector<SpriteData*> missing = WithoutPixels(sprites);
    std::vector<Pixmap> painted(missing.size());
    WorkerThreads().Share(missing.size(), [&](std::size_t i) {
        try {
            // Each task writes just its own slot of a vector sized beforehand, so the slots need
            // no lock.
            painted[i] = Rasterise(*missing[i]);
        } catch (const std::exception&) {
            // The empty pixmap keeps the width at 0, so a later `Pixels` call tries again and
            // throws to its own caller.
            painted[i] = {};
        }
    });
    for (std::size_t i = 0; i < missing.size(); ++i) missing[i]->Pixels = std::move(painted[i]);
}

void ReadValue(const Value& value, Sprite& result) {
    // Emptied first, so that null content, or a picture that fails to load, doesn't leave the
    // former sprite in place.
    result = {};
    if (value.IsNull()) return;
    const std::string& path = value.Text();
    try {
        result = Sprite::Load(path);
    } catch (const ContentError& failure) {
        value.Fail(failure.what());
    }
}

}  // namespace tarvelo::engine
