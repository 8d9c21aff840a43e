#include "engine/render/drawing_memo.h"

#include <utility>

namespace tarvelo::engine {

bool DrawingMemo::Repeat(const Painter& painter, const DrawingInputs& inputs) {
    _isStill = Follows(painter) && _inputs == inputs;
    if (!_isStill || !_isKept) return false;
    painter.Repeat({_page, _vertices});
    return true;
}

void DrawingMemo::Keep(const Painter& painter, const DrawingInputs& inputs, std::size_t first) {
    _painter = painter;
    _isKept = false;
    // Something that changed last frame will likely change again: it is not worth a copy.
    if (!std::exchange(_isStill, false)) {
        _inputs = inputs;
        return;
    }
    const std::optional<Painter::Drawn> drawn = painter.DrawnSince(first);
    if (!drawn) return;
    _page = drawn->Page;
    _vertices.assign(drawn->Vertices.begin(), drawn->Vertices.end());
    _isKept = true;
}

void DrawingMemo::Forget() {
    _painter.reset();
    _isStill = false;
    _isKept = false;
}

}  // namespace tarvelo::engine
