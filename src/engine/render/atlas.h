#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/pixmap.h"

namespace tarvelo::engine {

/// A picture's place in the atlas.
struct AtlasRegion {
    int Page = -1;
    PixelRect Area;

    explicit operator bool() const { return Page >= 0; }
};

/// Texels on their way to the graphics card. They are painted only if there is one.
struct AtlasUpload {
    int Page;
    int X;
    int Y;
    std::function<Pixmap()> Paint;
    bool IsPainted = false;  // when taken, which may take a while: those of a frame are painted side by side
};

/// Packs every picture of the game into a few large textures, so that they draw in few calls.
/// It keeps no texels itself.
class Atlas {
public:
    static constexpr int PageSize = 4096;

    /// Each picture has a margin of its own edge texels and lies on a grid, which keeps this many halvings clean.
    static constexpr int MipLevels = 3;
    static constexpr int Margin = 1 << MipLevels;

    /// Throws for a picture larger than a page.
    AtlasRegion Allocate(int width, int height);
    void Free(const AtlasRegion& region);

    /// Fills the region with what `paint` returns, which must have its size. It may run on another thread,
    /// while the game waits.
    void Write(const AtlasRegion& region, std::function<Pixmap()> paint);

    /// Rewrites only the part `changed` of a picture of the region's size.
    void Write(const AtlasRegion& region, const Pixmap& picture, PixelRect changed);

    std::vector<AtlasUpload> TakeUploads() { return std::exchange(_uploads, {}); }

    /// Plain white, for lines and untextured shapes.
    const AtlasRegion& White();

    int RegionCount() const { return _regionCount; }

private:
    struct Gap {
        int X;
        int Width;
    };

    struct Shelf {
        int Y;
        int Height;
        std::vector<Gap> Gaps;  // from the left
    };

    struct Page {
        bool HoldsLargePictures;
        std::vector<Shelf> Shelves{};
    };

    static bool Place(Page& page, PixelRect& cell);

    std::vector<Page> _pages;
    std::vector<AtlasUpload> _uploads;
    AtlasRegion _white;
    int _regionCount = 0;
};

Atlas& Textures();

}  // namespace tarvelo::engine
