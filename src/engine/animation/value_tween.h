/*
 * Reads the current value once when the tween begins, fixes both ends from it, and then hands the
 * setter a value between them for each progress it is given.
 */
#pragma once

#include "engine/animation/tween.h"

namespace tarvelo::engine {

/// Takes a number, a point or a colour to an end value.
template <class T>
class ValueTween : public Tween {
public:
    ValueTween(std::function<T()> get, std::function<void(T)> set, T to, float duration)
        : Tween(duration, Ease::OutQuad), _get(std::move(get)), _set(std::move(set)), _to(to) {}

private:
    void Begin() override {
        _start = _get();
        _end = _isRelative ? _start + _to : _to;
        // With a start of 3 and a relative 5, the ends are 3 and 8; swapped, the value runs from 8
        // back to 3.
        if (_isFrom) std::swap(_start, _end);
    }

    void Apply(float progress) override { _set(progress == 1 ? _end : LerpUnclamped(_start, _end, progress)); }

    std::function<T()> _get;
    std::function<void(T)> _set;
    T _to;
    T _start{};
    T _end{};
};

}  // namespace tarvelo::engine
