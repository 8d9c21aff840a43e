#pragma once

#include <chrono>
#include <cstdint>

namespace tarvelo::engine {

/// A date and time on the player's wall clock, in the 100 ns ticks in which records store it.
using DateTime = std::chrono::local_time<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>;

DateTime LocalNow();

}  // namespace tarvelo::engine
