#pragma once

#include "engine/core/clock.h"

namespace tarvelo::shell {

/// Stops game time, or lets it run at its normal pace. Either holds across scenes.
class TimeService {
public:
    void StopTime() const { engine::Time().SetScale(0); }
    void PlayTime() const { engine::Time().SetScale(1); }
};

}  // namespace tarvelo::shell
