/*
 * Measures the frame costs of a crowded fight in the Tolvern mode. The setup stores progress,
 * opens the mode, puts sixteen enemies into the current level and lets two seconds pass; the timed
 * part then plays six seconds of firing with a grenade thrown halfway. `RunFor` appends each drawn
 * frame's cost to one vector, which `ReportFrames` gets at the end, so frames run outside `RunFor`
 * are not among the costs.
 */
#include <benchmark/benchmark.h>

#include <algorithm>

#include "driver/driver.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/engine.h"
#include "frame_costs.h"
#include "modes/tolvern/enemies/base_enemy_presenter.h"
#include "modes/tolvern/levels/level_presenter.h"
#include "modes/tolvern/levels/levels_handler.h"
#include "modes/tolvern/scene/composite_root_tolvern.h"
#include "shell/boot/composite_master.h"
#include "shell/progress/minigame_data.h"
#include "shell/progress/session_progress_service.h"

namespace tarvelo::bench {
namespace {

using namespace engine;
using tolvern::TolvernEnemiesType;

constexpr double MeasuredSeconds = 6;

// Places the enemy and parents it to the level's `Enemies` object before `Construct`, so that it
// is constructed where it belongs. The mode has to be open, since the root and the level are
// looked up in the running world.
void Spawn(TolvernEnemiesType type, Vec2 position) {
    const Ref<tolvern::CompositeRootTolvern> root = Objects().Find<tolvern::CompositeRootTolvern>();
    const Ref<tolvern::BaseEnemyPresenter> enemy = root->Factory().Create(type);
    enemy->Object().SetPosition(position);
    enemy->Object().SetParent(Objects().Find<tolvern::LevelsHandler>()->CurrentLevel()->Object().Find("Enemies"));
    enemy->Construct(*root);
}

/// Frames with their drawing, each one's cost in milliseconds.
void RunFor(driver::Driver& player, double seconds, std::vector<float>& costs) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        RunDrawnFrame(player, costs);
    }
}

/// The boss with a full wave around it, the figure firing volleys and a grenade going off: everything but GL.
void BusiestTolvern(benchmark::State& state) {
    driver::Driver player;
    player.Open("Menu");
    shell::TolvernData& data = shell::CompositeMaster::Instance()->SessionProgressService().TolvernData();
    // Set before the mode is opened, so that it opens with this progress.
    data.TolvernEventLevelCompleted = 7;
    player.Open("Tolvern", shell::GameMode::Tolvern);
    Objects().Find<tolvern::LevelsHandler>()->CurrentLevel()->StopAllCoroutines();

    Spawn(TolvernEnemiesType::ToiletBoss, {9, 0});
    const std::array walkers{TolvernEnemiesType::Toilet1, TolvernEnemiesType::Toilet2,
                             TolvernEnemiesType::Toilet3, TolvernEnemiesType::Toilet4,
                             TolvernEnemiesType::Toilet5, TolvernEnemiesType::ToiletChainsaw};
    // Each of the six kinds comes twice, in three rows: i = 7 is `Toilet2` at (13.5, 0).
    for (std::size_t i = 0; i < 12; ++i) {
        Spawn(walkers[i % walkers.size()],
              {10 + static_cast<float>(i) * 0.5F, static_cast<float>(i % 3) * 0.4F - 0.4F});
    }
    Spawn(TolvernEnemiesType::ToiletFly1, {11, 0});
    Spawn(TolvernEnemiesType::ToiletFly2, {12.5F, 0});
    Spawn(TolvernEnemiesType::ToiletMutant, {13, 0});
    player.Wait(2);

    std::vector<float> costs;
    for ([[maybe_unused]] auto iteration : state) {
        player.Down(player.ToScreen({6, 1.5F}));
        // The finger stays down for these 180 frames, and is lifted before it reaches for the
        // grenade.
        RunFor(player, MeasuredSeconds / 2, costs);
        player.Up();
        player.Down(player.Reach("Items/Grenade"));
        // Six moves, from (1, 1) to (6, 1), make this a drag rather than one jump.
        for (int step = 1; step <= 6; ++step) player.Move(player.ToScreen({static_cast<float>(step), 1}));
        player.Up();
        player.Down(player.ToScreen({5, 2}));
        RunFor(player, MeasuredSeconds / 2, costs);
        player.Up();
    }
    ReportFrames(state, costs);
    state.counters["objects"] = static_cast<double>(Objects().All().size());
    state.counters["draw_calls"] = static_cast<double>(player.Engine().Draw().Batches.size());
}
BENCHMARK(BusiestTolvern)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvelo::bench
