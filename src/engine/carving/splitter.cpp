#include "engine/carving/splitter.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "engine/carving/carvable_sprite.h"
#include "engine/carving/carving.h"
#include "engine/core/game_object.h"
#include "engine/core/workers.h"

namespace tarvelo::engine {

namespace {

constexpr int SmallestIslandTexels = 240;

// Matches no sprite's pixels.
constexpr std::uint64_t NoEdition = ~std::uint64_t{0};

/// A picture seen as cells, each of which is empty or belongs to an island.
class IslandGrid {
public:
    IslandGrid(const Pixmap& pixels, int cellSize)
        : _pixels(pixels),
          _cellSize(cellSize),
          _columns((pixels.Width + cellSize - 1) / cellSize),
          _rows((pixels.Height + cellSize - 1) / cellSize),
          _cells(static_cast<std::size_t>(_columns) * _rows, PieceMap::Nowhere),
          _isUnclaimed(static_cast<std::size_t>(_columns + 2) * (_rows + 2)) {
        // A cell is solid when the texel at its top left is. A frame of empty cells around the grid lets a cell's
        // neighbours be found without asking where the grid ends.
        for (int row = 0; row < _rows; ++row) {
            const Rgba* const texels = pixels.Pixels.data() + static_cast<std::size_t>(row) * cellSize * pixels.Width;
            for (int column = 0; column < _columns; ++column) {
                _isUnclaimed[Framed(row * _columns + column)] =
                    Carving::IsSolid(texels[static_cast<std::size_t>(column) * cellSize]);
            }
        }
        for (int cell = 0; cell < _columns * _rows && _count < PieceMap::Nowhere; ++cell) {
            if (Claim(Framed(cell))) Flood(Framed(cell));
        }
    }

    bool IsBroken() const { return _count > 1 || (_count == 1 && _hasCrumbs); }

    PieceMap Map() const {
        // An island's soft edge lies in the empty cells around it: each cell takes the lowest piece around it. The
        // frame is nowhere, which changes no lowest.
        std::vector<std::uint8_t> framed(_isUnclaimed.size(), PieceMap::Nowhere);
        for (int cell = 0; cell < _columns * _rows; ++cell) framed[Framed(cell)] = _cells[cell];
        std::vector<std::uint8_t> grown(_cells.size());
        for (int cell = 0; cell < _columns * _rows; ++cell) {
            const std::size_t at = Framed(cell);
            std::uint8_t lowest = framed[at];
            for (const std::ptrdiff_t step : Neighbours()) lowest = std::min(lowest, framed[at + step]);
            grown[cell] = lowest;
        }

        PieceMap map{std::vector<std::uint8_t>(_pixels.Pixels.size()), _count};
        std::uint8_t* out = map.Pieces.data();
        for (int y = 0; y < _pixels.Height; ++y) {
            const std::uint8_t* const row = grown.data() + static_cast<std::size_t>(y / _cellSize) * _columns;
            for (int x = 0; x < _pixels.Width; x += _cellSize) {
                const int run = std::min(_cellSize, _pixels.Width - x);
                std::fill_n(out, run, row[x / _cellSize]);
                out += run;
            }
        }
        return map;
    }

private:
    /// Where a cell lies in the framed grid.
    std::size_t Framed(int cell) const {
        return static_cast<std::size_t>(cell / _columns + 1) * (_columns + 2) + cell % _columns + 1;
    }

    /// From a cell of the framed grid to the eight around it.
    std::array<std::ptrdiff_t, 8> Neighbours() const {
        const std::ptrdiff_t width = _columns + 2;
        return {-width - 1, -width, -width + 1, -1, 1, width - 1, width, width + 1};
    }

    /// True once for each solid cell.
    bool Claim(std::size_t framed) { return std::exchange(_isUnclaimed[framed], false); }

    void Flood(std::size_t start) {
        std::vector<std::size_t>& island = _island;
        island.assign(1, start);
        const std::array<std::ptrdiff_t, 8> neighbours = Neighbours();
        for (std::size_t i = 0; i < island.size(); ++i) {
            for (const std::ptrdiff_t step : neighbours) {
                if (Claim(island[i] + step)) island.push_back(island[i] + step);
            }
        }
        if (std::ssize(island) * _cellSize * _cellSize < SmallestIslandTexels) {
            _hasCrumbs = true;
            return;
        }
        const std::size_t width = _columns + 2;
        for (const std::size_t framed : island) {
            _cells[(framed / width - 1) * _columns + framed % width - 1] = static_cast<std::uint8_t>(_count);
        }
        ++_count;
    }

    const Pixmap& _pixels;
    int _cellSize;
    int _columns;
    int _rows;
    std::vector<std::uint8_t> _cells;
    std::vector<std::uint8_t> _isUnclaimed;  // solid and in no island yet, in the framed grid
    std::vector<std::size_t> _island;
    int _count = 0;
    bool _hasCrumbs = false;
};

}  // namespace

void Splitter::OnCreate() {
    _sprite = Object().GetComponent<CarvableSprite>();
    _sprite->Modified.Subscribe(this, &Splitter::OnModified);
}

void Splitter::OnDisable() { DueSplits().Leave(_dueSeat); }

void Splitter::OnModified() {
    if (_dueSplit) return;
    _dueSplit = Invoke(0, [this] { SplitIslands(); });
    if (IsActiveAndEnabled()) DueSplits().Join(*this, _dueSeat);
}

bool Splitter::WillLook() const {
    // A mark that only paints cuts nothing loose.
    return IsActiveAndEnabled() && _sprite->AlphaRatio() != _checkedRatio;
}

void Splitter::SplitIslands() {
    if (_dueSeat.IsTaken() && !_isLookedAt) FindAhead();
    DueSplits().Leave(_dueSeat);
    _isLookedAt = false;
    std::optional<Islands> found = std::exchange(_found, std::nullopt);

    if (!WillLook()) return;
    const Carving& carving = _sprite->OwnPixels();
    if (found && found->Edition == _sprite->Edition() && found->CellSize == _sprite->CellSize()) {
        if (found->IsBroken) _sprite->BreakInto(std::move(found->Pieces));
    } else {
        const IslandGrid islands(carving.Pixels(), _sprite->CellSize());
        if (islands.IsBroken()) _sprite->BreakInto(carving.Divide(islands.Map()));
    }
    _checkedRatio = _sprite->AlphaRatio();
}

void Splitter::FindAhead() {
    // Those whose sprite has gone, or has no pixels of its own, are left to their turn.
    std::vector<std::pair<Islands*, const Carving*>> due;
    DueSplits().ForEach([&](Splitter& splitter) {
        splitter._isLookedAt = true;
        if (!splitter._sprite || !splitter.WillLook() || splitter._sprite->Carved() == nullptr) return;
        const CarvableSprite& sprite = *splitter._sprite;
        due.emplace_back(&splitter._found.emplace(Islands{sprite.Edition(), sprite.CellSize()}), sprite.Carved());
    });
    if (due.size() < 2 || WorkerThreads().ThreadCount() == 0) {
        for (const auto& [found, carving] : due) found->Edition = NoEdition;
        return;
    }
    WorkerThreads().Share(due.size(), [&](std::size_t i) {
        Islands& found = *due[i].first;
        // One that fails is left to find its islands in its turn.
        try {
            const Carving& carving = *due[i].second;
            const IslandGrid islands(carving.Pixels(), found.CellSize);
            found.IsBroken = islands.IsBroken();
            if (found.IsBroken) found.Pieces = carving.Divide(islands.Map());
        } catch (const std::exception&) {
            found.Edition = NoEdition;
        }
    });
}

}  // namespace tarvelo::engine
