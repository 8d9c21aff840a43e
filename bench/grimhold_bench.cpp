#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "driver/driver.h"
#include "engine/core/world.h"
#include "frame_costs.h"
#include "modes/grimhold/days/game_state_handler_presenter.h"
#include "modes/grimhold/enemies/enemy_spawner_presenter.h"
#include "modes/grimhold/player/player_presenter.h"
#include "modes/grimhold/scene/composite_root.h"
#include "shell/boot/composite_master.h"
#include "shell/progress/session_progress_service.h"

namespace tarvelo::bench {
namespace {

using namespace engine;

constexpr int FramesInASecond = 60;

/// The first base's busiest wave with all its enemies in and the player firing, draw lists built, GL aside. No frame
/// should take 8 ms.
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
            root->Player()->Stats().RiseUp();
            for (int frame = 0; frame < FramesInASecond; ++frame) RunDrawnFrame(player, costs);
        }
    }
    ReportFrames(state, costs);
    state.counters["enemies_alive"] = static_cast<double>(std::ranges::count_if(
        root->EnemySpawner()->SpawnedEnemies(), [](const auto& enemy) { return enemy->StatsValue().IsAlive(); }));
}
BENCHMARK(BusiestGrimhold)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvelo::bench
