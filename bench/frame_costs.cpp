/*
 * Runs frames without GL, times them and turns the costs into benchmark counters. RunDrawnFrame
 * appends to a list that the caller keeps, and ReportFrames sums that list up once the run is
 * over.
 */
#include "frame_costs.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "driver/driver.h"
#include "engine/engine.h"
#include "engine/render/atlas.h"

namespace tarvelo::bench {

namespace {

constexpr float SlowFrameMs = 8;

}  // namespace

void DrawWithoutGl(driver::Driver& player) {
    player.Engine().Draw();
    // The graphics card's driver would take the pictures' changes with the frame; left here they would pile up.
    engine::Textures().TakeUploads();
}

void RunDrawnFrame(driver::Driver& player, std::vector<float>& costs) {
    const auto start = std::chrono::steady_clock::now();
    player.RunFrames(1);
    DrawWithoutGl(player);
    costs.push_back(std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count());
}

float Median(std::span<const float> costs) {
    std::vector<float> sorted(costs.begin(), costs.end());
    // Puts only the middle element in its place, on a copy, as the caller's costs are read-only.
    // An even count gives the upper of the two: 1, 2, 3, 4 gives 3. An empty list makes at()
    // throw.
    std::ranges::nth_element(sorted, sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2));
    return sorted.at(sorted.size() / 2);
}

void ReportFrames(benchmark::State& state, std::span<const float> costs) {
    // Without frames no counter is set; both max and Median need at least one cost.
    if (costs.empty()) return;
    state.counters["worst_frame_ms"] = std::ranges::max(costs);
    state.counters["median_frame_ms"] = Median(costs);
    state.counters["frames_over_8ms"] =
        static_cast<double>(std::ranges::count_if(costs, [](float cost) { return cost > SlowFrameMs; }));
}

}  // namespace tarvelo::bench
