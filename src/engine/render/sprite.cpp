#include "engine/render/sprite.h"

#include "engine/content/document.h"
#include "engine/content/value.h"
#include "engine/core/ref.h"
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
std::string Sprite::Name() const { return Path().substr(Path().rfind('/') + 1); }
Rect Sprite::Bounds() const { return Data().Bounds; }
Rect Sprite::Border() const { return Data().Border; }

const AtlasRegion& Sprite::Region() const {
    SpriteData& data = Data();
    if (!data.Region) {
        data.Region = Textures().Allocate(data.TexelWidth, data.TexelHeight);
        Textures().Write(data.Region, [&data] { return Rasterise(data); });
    }
    return data.Region;
}

const Pixmap& Sprite::Pixels() const {
    SpriteData& data = Data();
    if (data.Pixels.Width == 0) data.Pixels = Rasterise(data);
    return data.Pixels;
}

void ReadValue(const Value& value, Sprite& result) {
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
