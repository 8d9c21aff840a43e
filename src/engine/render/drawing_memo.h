#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/render/painter.h"

namespace tarvelo::engine {

/// Everything that shapes a renderer's drawing, as bytes. Drawings from the same inputs, to the bit, are the same.
class DrawingInputs {
public:
    DrawingInputs() = default;
    // Only the bytes in use are copied: a renderer gathers its inputs every frame.
    DrawingInputs(const DrawingInputs& other) : _size(other._size) {
        std::memcpy(_bytes.data(), other._bytes.data(), _size);
    }
    DrawingInputs& operator=(const DrawingInputs& other) {
        _size = other._size;
        std::memcpy(_bytes.data(), other._bytes.data(), _size);
        return *this;
    }

    /// `value` has no padding, so that its bytes are its value.
    template <class T>
    DrawingInputs& Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        if (_size + sizeof(T) > _bytes.size()) throw std::logic_error("too many inputs to a drawing");
        std::memcpy(_bytes.data() + _size, &value, sizeof(T));
        _size += sizeof(T);
        return *this;
    }

    bool operator==(const DrawingInputs& other) const {
        return _size == other._size && std::memcmp(_bytes.data(), other._bytes.data(), _size) == 0;
    }

private:
    std::array<std::byte, 192> _bytes;  // the first `_size` of them
    std::size_t _size = 0;
};

/// A renderer's last drawing and what it was drawn from. Once the painter and the inputs have stayed the same for a
/// frame, its vertices are kept, and added again for as long as nothing changes. Whatever moves, such as everything
/// in the world while the camera shakes, costs only the comparison; and what keeps changing frame after frame, such as
/// something in flight, is compared less and less often, at most every `MaxRest` frames, as drawing afresh is always
/// right.
///
///     DrawingInputs inputs;
///     if (_memo.Follows(painter)) {
///         inputs.Add(...);
///         if (_memo.Repeat(painter, inputs)) return;
///     }
///     const std::size_t first = painter.VertexCount();
///     ...draw...
///     _memo.Keep(painter, inputs, first);
class DrawingMemo {
public:
    static constexpr int MaxRest = 8;

    /// The painter is the same as last time and the drawing is not resting: only then are the inputs worth gathering
    /// and comparing.
    bool Follows(const Painter& painter) const { return _rest == 0 && _painter && _painter->IsSameAs(painter); }

    /// Adds the kept vertices if `painter` and `inputs` are those they were drawn with.
    bool Repeat(const Painter& painter, const DrawingInputs& inputs);

    /// Remembers what `painter` drew from `inputs` since the list held `first` vertices.
    void Keep(const Painter& painter, const DrawingInputs& inputs, std::size_t first);

    /// For a drawing made without it.
    void Forget();

private:
    std::optional<Painter> _painter;
    DrawingInputs _inputs;
    bool _hasInputs = false;   // `_inputs` were gathered for the last drawing
    bool _isAsked = false;     // to repeat, since the last drawing
    bool _isCompared = false;  // with the inputs of the last drawing, since then
    bool _isStill = false;
    bool _isKept = false;
    int _changes = 0;  // comparisons in a row that found a change
    int _rest = 0;     // drawings left to make afresh before the next comparison
    int _page = 0;
    std::vector<DrawList::Vertex> _vertices;
};

}  // namespace tarvelo::engine
