/*
 * Measures against the real clock, so the time left goes on falling below zero after expiry.
 */
#include "shell/toolkit/timer.h"

#include "engine/core/clock.h"

namespace tarvelo::shell {

using namespace engine;

void Timer::StartTicking() { _startTime = Time().RealNow(); }

double Timer::TimeLeft() const { return _maxTime - (Time().RealNow() - _startTime); }

}  // namespace tarvelo::shell
