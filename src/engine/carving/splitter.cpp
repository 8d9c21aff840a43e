#include "engine/carving/splitter.h"

#include <algorithm>
#include <utility>

#include "engine/carving/carvable_sprite.h"
#include "engine/carving/carving.h"
#include "engine/core/game_object.h"

namespace tarvelo::engine {

namespace {

constexpr int SmallestIslandTexels = 240;

/// A picture seen as cells, each of which is empty or belongs to an island.
class IslandGrid {
public:
    IslandGrid(const Pixmap& pixels, int cellSize)
        : _pixels(pixels),
          _cellSize(cellSize),
          _columns((pixels.Width + cellSize - 1) / cellSize),
          _rows((pixels.Height + cellSize - 1) / cellSize),
          _cells(static_cast<std::size_t>(_columns) * _rows, PieceMap::Nowhere),
          _isUnclaimed(_cells.size()) {
        // A cell is solid when the texel at its top left is.
        for (int row = 0, cell = 0; row < _rows; ++row) {
            const Rgba* const texels = pixels.Pixels.data() + static_cast<std::size_t>(row) * cellSize * pixels.Width;
            for (int column = 0; column < _columns; ++column, ++cell) {
                _isUnclaimed[cell] = Carving::IsSolid(texels[static_cast<std::size_t>(column) * cellSize]);
            }
        }
        for (int cell = 0; cell < _columns * _rows && _count < PieceMap::Nowhere; ++cell) {
            if (Claim(cell)) Flood(cell);
        }
    }

    bool IsBroken() const { return _count > 1 || (_count == 1 && _hasCrumbs); }

    PieceMap Map() const {
        // An island's soft edge lies in the empty cells around it.
        std::vector<std::uint8_t> grown = _cells;
        for (int cell = 0; cell < _columns * _rows; ++cell) {
            ForEachAround(cell, [&](int other) { grown[cell] = std::min(grown[cell], _cells[other]); });
        }
        PieceMap map{{}, _count};
        map.Pieces.reserve(_pixels.Pixels.size());
        for (int y = 0; y < _pixels.Height; ++y) {
            for (int x = 0; x < _pixels.Width; ++x)
                map.Pieces.push_back(grown[y / _cellSize * _columns + x / _cellSize]);
        }
        return map;
    }

private:
    /// True once for each solid cell.
    bool Claim(int cell) { return std::exchange(_isUnclaimed[cell], false); }

    void Flood(int start) {
        std::vector<int>& island = _island;
        island.assign(1, start);
        for (std::size_t i = 0; i < island.size(); ++i) {
            ForEachAround(island[i], [&](int other) {
                if (Claim(other)) island.push_back(other);
            });
        }
        if (std::ssize(island) * _cellSize * _cellSize < SmallestIslandTexels) {
            _hasCrumbs = true;
            return;
        }
        for (const int cell : island) _cells[cell] = static_cast<std::uint8_t>(_count);
        ++_count;
    }

    template <class Visit>
    void ForEachAround(int cell, Visit visit) const {
        const int column = cell % _columns;
        const int row = cell / _columns;
        for (int y = std::max(row - 1, 0); y <= std::min(row + 1, _rows - 1); ++y) {
            for (int x = std::max(column - 1, 0); x <= std::min(column + 1, _columns - 1); ++x) visit(y * _columns + x);
        }
    }

    const Pixmap& _pixels;
    int _cellSize;
    int _columns;
    int _rows;
    std::vector<std::uint8_t> _cells;
    std::vector<std::uint8_t> _isUnclaimed;  // solid and in no island yet
    std::vector<int> _island;
    int _count = 0;
    bool _hasCrumbs = false;
};

}  // namespace

void Splitter::OnCreate() {
    _sprite = Object().GetComponent<CarvableSprite>();
    _sprite->Modified.Subscribe(this, &Splitter::OnModified);
}

void Splitter::OnModified() {
    if (!_dueSplit) _dueSplit = Invoke(0, [this] { SplitIslands(); });
}

void Splitter::SplitIslands() {
    // A mark that only paints cuts nothing loose.
    if (!IsActiveAndEnabled() || _sprite->AlphaRatio() == _checkedRatio) return;
    const Carving& carving = _sprite->OwnPixels();
    const IslandGrid islands(carving.Pixels(), _sprite->CellSize());
    if (islands.IsBroken()) _sprite->BreakInto(carving.Divide(islands.Map()));
    _checkedRatio = _sprite->AlphaRatio();
}

}  // namespace tarvelo::engine
