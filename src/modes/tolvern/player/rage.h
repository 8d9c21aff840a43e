#pragma once

#include <functional>

#include "engine/core/routine.h"
#include "modes/tolvern/player/player_interfaces.h"

namespace tarvelo::engine {
class Fields;
}

namespace tarvelo::shell {
class ICoroutine;
}

namespace tarvelo::tolvern {

/// A meter that fills by one a step, and once full drains by the second before it can fill again.
class Rage : public engine::Tracked, public IRageValue {
public:
    void Describe(engine::Fields& fields);
    void Construct(shell::ICoroutine& coroutine, std::function<void()> onFull, std::function<void()> onValueChanged,
                   std::function<void()> onEmpty);

    void TryIncrease();

    float MaxValue() const override { return _maxValue; }
    float CurrentValue() const override { return _currentValue; }

private:
    engine::Routine Drain();

    int _reduseStep = 1;  // a second
    bool _canAccumulate = true;
    shell::ICoroutine* _coroutine = nullptr;
    float _maxValue = 10;
    float _currentValue = 0;
    std::function<void()> _onFull;
    std::function<void()> _onEmpty;
    std::function<void()> _onValueChanged;
};

}  // namespace tarvelo::tolvern
