#include <benchmark/benchmark.h>

#include "driver/driver.h"
#include "engine/storage/files.h"
#include "shell/progress/save_load_service.h"

namespace tarvelo {
namespace {

/// Every coin costs one. It should stay within three times `WriteAndRename`, or under half a millisecond.
void SaveProgress(benchmark::State& state) {
    const driver::Driver player;
    shell::SaveLoadService saves;
    for ([[maybe_unused]] auto pass : state) saves.SaveProgress();
}
BENCHMARK(SaveProgress)->Unit(benchmark::kMicrosecond)->UseRealTime();

void WriteAndRename(benchmark::State& state) {
    const driver::Driver player;
    const shell::SaveLoadService saves;
    const std::filesystem::path file = player.DataDirectory() / "Progress.gd";
    const std::string bytes = engine::ReadFile(file);
    for ([[maybe_unused]] auto pass : state) engine::ReplaceFile(file, bytes);
}
BENCHMARK(WriteAndRename)->Unit(benchmark::kMicrosecond)->UseRealTime();

/// From nothing to the menu's first picture, with its art rasterised. It should take under a second.
void StartToMenu(benchmark::State& state) {
    for ([[maybe_unused]] auto pass : state) {
        driver::Driver player;
        player.Open("Menu");
        benchmark::DoNotOptimize(player.Screenshot());
    }
}
BENCHMARK(StartToMenu)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tarvelo
