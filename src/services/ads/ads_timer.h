#pragma once

#include "shell/toolkit/timer.h"

namespace tarvelo::services {

/// The cooldown between interstitials. Its length can be changed while it runs.
class AdsTimer : public shell::Timer {
public:
    explicit AdsTimer(float maxTime) : Timer(maxTime), _nextMaxTime(maxTime) {}

    void StartTicking() override {
        _maxTime = _nextMaxTime;
        Timer::StartTicking();
    }

    /// Holds from the next start, which is now if `force` is set or that makes the wait shorter.
    void SetNextMaxTime(float seconds, bool force) {
        _nextMaxTime = seconds;
        if (force || seconds < TimeLeft()) StartTicking();
    }

private:
    float _nextMaxTime;
};

}  // namespace tarvelo::services
