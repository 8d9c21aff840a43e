#include "engine/core/clock.h"

#include <algorithm>

namespace tarvelo::engine {
namespace {

// After a longer frame the game falls behind real time, rather than stall ever longer to catch up.
constexpr double MaxFrameSeconds = 0.1;

}  // namespace

void Clock::BeginFrame(double realDelta, bool isSuspended) {
    const double delta = isSuspended ? 0 : std::min(realDelta, MaxFrameSeconds) * _scale;
    ++_frame;
    _realDelta = static_cast<float>(realDelta);
    _realNow += realDelta;
    _delta = static_cast<float>(delta);
    _now += delta;
    _unstepped += delta;
}

bool Clock::NextFixedStep() {
    _isInFixedStep = _unstepped >= FixedDelta;
    if (_isInFixedStep) _unstepped -= FixedDelta;
    return _isInFixedStep;
}

}  // namespace tarvelo::engine
