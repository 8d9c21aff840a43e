/*
 * Measures a frame of a gallery scene whose list is being dragged, with its allocations, drawn or
 * not.
 */
#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "driver/driver.h"

namespace tarvelo::bench {
namespace {

using namespace engine;

/// A finger keeps the gallery's list moving. The argument says whether each frame is drawn too.
void FrameOfTheGallery(benchmark::State& state) {
    driver::Driver player({.ExtraContent = {driver::FixtureFolder()}});
    player.Open("fixtures/gallery");
    player.Down(player.Reach("Axe"));

    float height = 0;
    const auto runFrame = [&] {
        // Wraps at 300, so the finger stays between y 300 and 600 however many iterations run.
        height = Repeat(height + 5, 300);
        Input().ReportMove(0, {100, 300 + height});
        player.Engine().RunFrame(Engine::FrameSeconds);
        if (state.range() != 0) player.Engine().Draw();
    };
    for (int warming = 0; warming < 100; ++warming) runFrame();

    std::size_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Counted around each frame alone, so that allocations of the benchmark loop itself stay
        // out. The counter is a total over the iterations.
        const std::size_t before = AllocationCount();
        runFrame();
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(FrameOfTheGallery)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarvelo::bench
