#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

#include "driver/driver.h"
#include "engine/core/world.h"
#include "sandbox/scene/levels/location_loader.h"

namespace tarvelo::bench {
namespace {

using namespace engine;
using sandbox::LocationType;

struct Load {
    std::string_view Name;
    std::string_view From;
    std::string_view Scene;
    LocationType Level = LocationType::None;  // its first level, loaded as its card does
};

constexpr std::array Loads{
    Load{"menu", "Sandbox", "Menu"},
    Load{"sandbox", "Menu", "Sandbox"},
    Load{"challenge", "Sandbox", "Sandbox", LocationType::Challenge},
    Load{"bike", "Sandbox", "Sandbox", LocationType::Bike},
    Load{"puzzle", "Sandbox", "Sandbox", LocationType::Puzzle},
    Load{"pellix", "Menu", "Pellix"},
    Load{"velkin", "Menu", "VelkinMode"},
};

/// A scene or a level, the first time that it is loaded, from the request until its first picture is ready.
/// The first argument picks it from `Loads`; with the second, that picture is drawn too, with its art rasterised.
void LoadScene(benchmark::State& state) {
    const Load& load = Loads.at(static_cast<std::size_t>(state.range(0)));
    const bool isDrawn = state.range(1) != 0;
    state.SetLabel(std::string(load.Name));

    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        {
            driver::Driver player;
            player.Open(std::string(load.From));
            if (isDrawn) benchmark::DoNotOptimize(player.Screenshot());
            state.ResumeTiming();

            if (load.Level == LocationType::None) {
                player.Open(std::string(load.Scene));
            } else {
                const Ref<sandbox::LocationLoader> loader = Objects().Find<sandbox::LocationLoader>();
                const auto levels = loader->LevelsOf(load.Level);
                if (levels.empty()) {
                    state.SkipWithError("the game has no level of this type");
                    break;
                }
                loader->LoadLocation(levels.front());
                player.RunFrames(2);
            }
            if (isDrawn) benchmark::DoNotOptimize(player.Screenshot());
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(LoadScene)
    ->ArgsProduct({benchmark::CreateDenseRange(0, Loads.size() - 1, 1), {0, 1}})
    ->ArgNames({"scene", "drawn"})
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvelo::bench
