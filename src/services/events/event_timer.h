#pragma once

#include <algorithm>

namespace tarvelo::services {

/// The seconds that an offer has left, never below zero.
class EventTimer {
public:
    explicit EventTimer(double totalTime = 0) : _remainingTime(totalTime) {}

    double RemainingTime() const { return _remainingTime; }

    bool Running() const { return _remainingTime > 0; }

    void Tick(double seconds) { _remainingTime = std::max(_remainingTime - seconds, 0.0); }
    void Stop() { _remainingTime = 0; }

private:
    double _remainingTime;
};

}  // namespace tarvelo::services
