/*
 * Fills a meter one step at a time and, when it is full, starts a coroutine that empties it frame
 * by frame. The _canAccumulate flag separates the two phases, so steps that arrive during the
 * drain are lost and a second drain can't start.
 */
#include "modes/tolvern/player/rage.h"

#include "engine/content/fields.h"
#include "engine/core/clock.h"
#include "shell/toolkit/coroutine_host.h"

namespace tarvelo::tolvern {

using namespace engine;

void Rage::Describe(Fields& fields) {
    fields.Optional("reduseStep", _reduseStep);
    fields.Optional("maxValue", _maxValue);
}

void Rage::Construct(shell::ICoroutine& coroutine, std::function<void()> onFull, std::function<void()> onValueChanged,
                     std::function<void()> onEmpty) {
    _coroutine = &coroutine;
    _onFull = std::move(onFull);
    _onValueChanged = std::move(onValueChanged);
    _onEmpty = std::move(onEmpty);
}

void Rage::TryIncrease() {
    if (!_canAccumulate) return;
    _currentValue += 1;
    _onValueChanged();
    if (_currentValue < _maxValue) return;

    _canAccumulate = false;
    _currentValue = _maxValue;
    _onFull();
    _coroutine->StartCoroutine(Drain());
}

Routine Rage::Drain() {
    while (_currentValue > 0) {
        // Scaled by the frame's time: 10 at a step of 1 takes about 10 seconds at any frame rate.
        _currentValue -= Time().Delta() * static_cast<float>(_reduseStep);
        _onValueChanged();
        co_await NextFrame();
    }
    _currentValue = 0;
    _onEmpty();
    // Set last, so a TryIncrease made from inside _onEmpty is still ignored.
    _canAccumulate = true;
}

}  // namespace tarvelo::tolvern
