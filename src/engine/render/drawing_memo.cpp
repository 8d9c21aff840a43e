#include "engine/render/drawing_memo.h"

#include <algorithm>
#include <utility>

namespace tarvelo::engine {

bool DrawingMemo::Repeat(const Painter& painter, const DrawingInputs& inputs) {
    _isAsked = true;
    _isCompared = _hasInputs && Follows(painter);
    _isStill = _isCompared && _inputs == inputs;
    if (!_isStill || !_isKept) return false;
    painter.Repeat({_page, _vertices});
    return true;
}

void DrawingMemo::Keep(const Painter& painter, const DrawingInputs& inputs, std::size_t first) {
    _painter = painter;
    _isKept = false;
    const bool wasAsked = std::exchange(_isAsked, false);
    const bool wasCompared = std::exchange(_isCompared, false);
    if (_rest > 0) {
        --_rest;
        _hasInputs = false;
        _isStill = false;
        return;
    }
    // Something that changed last frame will likely change again: it is not worth a copy.
    if (!std::exchange(_isStill, false)) {
        if (wasCompared) _rest = std::min(++_changes, MaxRest);
        // Inputs are gathered only for a painter the same as the last one.
        if (wasAsked) _inputs = inputs;
        _hasInputs = wasAsked;
        return;
    }
    _changes = 0;
    const std::optional<Painter::Drawn> drawn = painter.DrawnSince(first);
    if (!drawn) return;
    _page = drawn->Page;
    _vertices.assign(drawn->Vertices.begin(), drawn->Vertices.end());
    _isKept = true;
}

void DrawingMemo::Forget() {
    _painter.reset();
    _hasInputs = false;
    _isAsked = false;
    _isCompared = false;
    _isStill = false;
    _isKept = false;
}

}  // namespace tarvelo::engine
