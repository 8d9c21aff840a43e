#pragma once

#include <limits>

namespace tarvelo::shell {

/// A countdown in seconds of real time. One that was never started has elapsed.
class Timer {
public:
    explicit Timer(float maxTime) : _maxTime(maxTime) {}
    virtual ~Timer() = default;

    virtual void StartTicking();
    bool HasElapsed() const { return TimeLeft() <= 0; }

protected:
    double TimeLeft() const;

    float _maxTime;

private:
    double _startTime = std::numeric_limits<float>::lowest();
};

}  // namespace tarvelo::shell
