#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>

#include "engine/render/atlas.h"

namespace tarvelo::engine {

struct SpriteData {
    std::string Path;
    std::filesystem::path File;
    Rect Bounds;
    Rect Border;
    int TexelWidth = 0;
    int TexelHeight = 0;
    AtlasRegion Region;
    Pixmap Pixels;
};

/// What stands behind every `Sprite`. Loading reads only a file's root element.
class SpriteLibrary {
public:
    SpriteData& Load(const std::string& path);

private:
    std::unordered_map<std::string, SpriteData> _sprites;
};

SpriteLibrary& Sprites();

}  // namespace tarvelo::engine
