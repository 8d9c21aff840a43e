#pragma once

#include <benchmark/benchmark.h>

#include <span>
#include <vector>

namespace tarvelo::driver {
class Driver;
}

namespace tarvelo::bench {

/// Builds the frame's draw lists, and takes the changes to the atlas that the graphics card would take, without GL.
void DrawWithoutGl(driver::Driver& player);

/// Runs one frame and builds its draw lists, without GL, and adds what that cost to `costs`, in milliseconds.
void RunDrawnFrame(driver::Driver& player, std::vector<float>& costs);

/// The middle one, in milliseconds.
float Median(std::span<const float> costs);

/// Sets the counters that every stress benchmark reports: `worst_frame_ms`, `median_frame_ms` and `frames_over_8ms`.
void ReportFrames(benchmark::State& state, std::span<const float> costs);

}  // namespace tarvelo::bench
