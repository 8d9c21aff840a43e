#include "frame_costs.h"

#include <algorithm>
#include <vector>

namespace tarvelo::bench {

namespace {

constexpr float SlowFrameMs = 8;

}  // namespace

float Median(std::span<const float> costs) {
    std::vector<float> sorted(costs.begin(), costs.end());
    std::ranges::nth_element(sorted, sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2));
    return sorted.at(sorted.size() / 2);
}

void ReportFrames(benchmark::State& state, std::span<const float> costs) {
    if (costs.empty()) return;
    state.counters["worst_frame_ms"] = std::ranges::max(costs);
    state.counters["median_frame_ms"] = Median(costs);
    state.counters["frames_over_8ms"] =
        static_cast<double>(std::ranges::count_if(costs, [](float cost) { return cost > SlowFrameMs; }));
}

}  // namespace tarvelo::bench
