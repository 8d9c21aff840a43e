#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "driver/driver.h"
#include "engine/core/world.h"
#include "modes/grimhold/days/game_state_handler_presenter.h"
#include "modes/grimhold/enemies/enemy_spawner_presenter.h"
#include "modes/grimhold/player/player_presenter.h"
#include "modes/grimhold/scene/composite_root.h"
#include "shell/boot/composite_master.h"
#include "shell/progress/session_progress_service.h"

namespace tarvelo::bench {
namespace {

using namespace engine;

float MedianOf(std::vector<float> costs) {
    std::ranges::nth_element(costs, costs.begin() + static_cast<long>(costs.size() / 2));
    return costs[costs.size() / 2];
}

/// The first base's busiest wave with all its enemies in and the player firing, GL aside. No frame should take 8 ms.
void BusiestGrimhold(benchmark::State& state) {
    driver::Driver player;
    player.Open("Menu");
    shell::GrimholdZData data;
    data.ProgressData->WaveNumber = 5;
    data.GameStateData->CurrentDay = 6;
    data.GameStateData->AllDays = 6;
    shell::CompositeMaster::Instance()->SessionProgressService().SetGrimholdZData(data);
    player.Open("Grimhold");
    player.Wait(1);
    player.Tap("FightButton");
    const auto root = Objects().Find<grimhold::CompositeRoot>();
    (void)player.WaitUntil([&] { return root->EnemySpawner()->SpawnedEnemies().size() == 9; }, 10);
    player.Wait(5);  // until they are at the player, who is kept alive

    std::vector<float> costs;
    for ([[maybe_unused]] auto iteration : state) {
        for (int second = 0; second < 4; ++second) {
            const std::size_t before = player.FrameCosts().size();
            root->Player()->Stats().RiseUp();
            player.Wait(1);
            costs.insert(costs.end(), player.FrameCosts().begin() + static_cast<long>(before),
                         player.FrameCosts().end());
        }
    }
    state.counters["worst_frame_ms"] = std::ranges::max(costs);
    state.counters["median_frame_ms"] = MedianOf(costs);
    state.counters["frames_over_8ms"] =
        static_cast<double>(std::ranges::count_if(costs, [](float cost) { return cost > 8; }));
    state.counters["enemies_alive"] = static_cast<double>(std::ranges::count_if(
        root->EnemySpawner()->SpawnedEnemies(), [](const auto& enemy) { return enemy->StatsValue().IsAlive(); }));
}
BENCHMARK(BusiestGrimhold)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvelo::bench
