/*
 * Packs pictures into pages made of horizontal shelves, and queues the texels to be uploaded
 * there. Allocate finds a page and lets Place cut a cell from a gap in one of its shelves; Free
 * gives the cell back and joins neighbouring gaps. A cell is the picture rounded up to the grid
 * plus a margin on each side, while a region names only the picture within it. Both forms of Write
 * fill the surroundings with repeated edge texels.
 */
#include "engine/render/atlas.h"

#include <algorithm>
#include <stdexcept>

namespace tarvelo::engine {
namespace {

// Backdrops get pages of their own, so that the many small pictures that alternate in a frame stay together.
constexpr int LargePictureTexels = 512 * 512;

constexpr int RoundDown(int value) { return value / Atlas::Margin * Atlas::Margin; }
constexpr int RoundUp(int value) { return RoundDown(value + Atlas::Margin - 1); }
// A picture 20 wide takes a cell of 24 + 16 = 40.
constexpr int CellSize(int pictureSize) { return RoundUp(pictureSize) + 2 * Atlas::Margin; }

/// `area` may reach beyond the picture, whose edge is then repeated.
Pixmap Crop(const Pixmap& picture, PixelRect area) {
    Pixmap block(area.Width, area.Height);
    // The columns that lie within the picture are copied whole; those beyond either side repeat its edge.
    const int inside = std::clamp(-area.X, 0, area.Width);
    // For a picture 20 wide and an area from -8 with a width of 40, `inside` is 8 and `after` 28:
    // 8 texels of left edge, 20 of picture, 12 of right edge.
    const int after = std::clamp(picture.Width - area.X, inside, area.Width);
    for (int y = 0; y < area.Height; ++y) {
        const int row = std::clamp(area.Y + y, 0, picture.Height - 1);
        Rgba* out = &block.At(0, y);
        std::fill(out, out + inside, picture.At(0, row));
        if (after > inside) {
            const auto from =
                picture.Pixels.begin() + static_cast<std::ptrdiff_t>(row) * picture.Width + area.X + inside;
            std::copy_n(from, after - inside, out + inside);
        }
        std::fill(out + after, out + area.Width, picture.At(picture.Width - 1, row));
    }
    return block;
}

/// The stretch of a cell that shows the texels `from` to `to` of a picture of that size, as a start and a length.
std::pair<int, int> CellSpan(int from, int to, int size) {
    // In a picture of size 20, texels 3 to 10 give a start of 0 and a length of 16. A change that
    // reaches an edge takes in the margin as well, since that repeats the edge: 0 to 20 gives -8
    // and 40.
    const int start = from <= 0 ? -Atlas::Margin : RoundDown(from);
    const int end = to >= size ? RoundUp(size) + Atlas::Margin : RoundUp(to);
    return {start, end - start};
}

}  // namespace

AtlasRegion Atlas::Allocate(int width, int height) {
    PixelRect cell{0, 0, CellSize(width), CellSize(height)};
    if (width < 1 || height < 1 || cell.Width > PageSize || cell.Height > PageSize) {
        throw std::invalid_argument("the picture does not fit the atlas");
    }

    const bool isLarge = width * height >= LargePictureTexels;
    // This ends, because a new page has room for any cell that passed the check above.
    for (std::size_t page = 0;; ++page) {
        if (page == _pages.size()) _pages.push_back({isLarge});
        if (_pages[page].HoldsLargePictures != isLarge || !Place(_pages[page], cell)) continue;
        ++_regionCount;
        return {static_cast<int>(page), {cell.X + Margin, cell.Y + Margin, width, height}};
    }
}

bool Atlas::Place(Page& page, PixelRect& cell) {
    const auto take = [&cell](Shelf& shelf) {
        // Takes the leftmost gap that is wide enough. One that is used up stays in the list with a
        // width of 0, which no cell fits, until Free clears it out.
        const auto gap = std::ranges::find_if(shelf.Gaps, [&](const Gap& each) { return each.Width >= cell.Width; });
        if (gap == shelf.Gaps.end()) return false;
        cell.X = gap->X;
        cell.Y = shelf.Y;
        *gap = {gap->X + cell.Width, gap->Width - cell.Width};
        return true;
    };
    const auto takeUpTo = [&](int maxHeight) {
        return std::ranges::any_of(page.Shelves, [&](Shelf& shelf) {
            return shelf.Height >= cell.Height && shelf.Height <= maxHeight && take(shelf);
        });
    };

    // A cell 40 high first tries shelves from 40 to 60 high, to waste little. Taller ones are used
    // only when the page has no height left for a new shelf.
    if (takeUpTo(cell.Height * 3 / 2)) return true;
    const int top = page.Shelves.empty() ? 0 : page.Shelves.back().Y + page.Shelves.back().Height;
    if (top + cell.Height > PageSize) return takeUpTo(PageSize);
    return take(page.Shelves.emplace_back(Shelf{top, cell.Height, {{0, PageSize}}}));
}

// The region must be as Allocate returned it: its Y leads to the shelf and its width gives the
// size of the cell.
void Atlas::Free(const AtlasRegion& region) {
    if (!region) return;
    --_regionCount;

    auto& gaps = std::ranges::find(_pages.at(region.Page).Shelves, region.Area.Y - Margin, &Shelf::Y)->Gaps;
    // A used-up gap with the same X as the freed one would end up behind it and keep it from
    // joining the next gap.
    std::erase_if(gaps, [](const Gap& gap) { return gap.Width == 0; });
    const Gap freed{region.Area.X - Margin, CellSize(region.Area.Width)};
    gaps.insert(std::ranges::lower_bound(gaps, freed.X, {}, &Gap::X), freed);

    // Goes from the right, so that erasing does not shift the gaps still to be visited. From 0 to
    // 40, 40 to 64 and 64 to 164 become one gap of 164.
    for (std::size_t i = gaps.size() - 1; i > 0; --i) {
        if (gaps[i - 1].X + gaps[i - 1].Width != gaps[i].X) continue;
        gaps[i - 1].Width += gaps[i].Width;
        gaps.erase(gaps.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// `paint` runs only when the upload is painted, so whatever it refers to must live until then.
void Atlas::Write(const AtlasRegion& region, std::function<Pixmap()> paint) {
    const PixelRect cell{-Margin, -Margin, CellSize(region.Area.Width), CellSize(region.Area.Height)};
    _uploads.push_back({region.Page, region.Area.X - Margin, region.Area.Y - Margin,
                        [paint = std::move(paint), cell] { return Crop(paint(), cell); }, true});
}

void Atlas::Write(const AtlasRegion& region, const Pixmap& picture, PixelRect changed) {
    if (changed.IsEmpty()) return;
    const auto [x, width] = CellSpan(changed.X, changed.X + changed.Width, picture.Width);
    const auto [y, height] = CellSpan(changed.Y, changed.Y + changed.Height, picture.Height);
    // The block is cropped now, not when painted, so the caller may change the picture right
    // afterwards.
    _uploads.push_back({region.Page, region.Area.X + x, region.Area.Y + y,
                        [block = Crop(picture, {x, y, width, height})] { return block; }});
}

const AtlasRegion& Atlas::White() {
    if (!_white) {
        // Made on first use, and counted in RegionCount from then on.
        _white = Allocate(Margin, Margin);
        Write(_white, [] { return Pixmap(Margin, Margin, {255, 255, 255, 255}); });
    }
    return _white;
}

}  // namespace tarvelo::engine
