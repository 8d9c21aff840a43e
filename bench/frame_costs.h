#pragma once

#include <benchmark/benchmark.h>

#include <span>

namespace tarvelo::bench {

/// The middle one, in milliseconds.
float Median(std::span<const float> costs);

/// Sets the counters that every stress benchmark reports: `worst_frame_ms`, `median_frame_ms` and `frames_over_8ms`.
void ReportFrames(benchmark::State& state, std::span<const float> costs);

}  // namespace tarvelo::bench
