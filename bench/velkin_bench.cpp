#include <benchmark/benchmark.h>

#include <algorithm>

#include "driver/driver.h"
#include "engine/content/template.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "frame_costs.h"
#include "modes/velkin/enemies/enemy_character_presenter.h"
#include "modes/velkin/levels/level.h"
#include "modes/velkin/levels/level_states_presenter.h"
#include "modes/velkin/obstacles/obstacles.h"
#include "modes/velkin/player/player_character_presenter.h"
#include "modes/velkin/weapons/projectile.h"
#include "shell/boot/composite_master.h"
#include "shell/progress/session_progress_service.h"

namespace tarvelo::bench {
namespace {

using namespace engine;

constexpr int CrossfireIndex = 5;
constexpr float LastSequenceX = 37.5F;
constexpr Vec2 EmptySpot{900, 300};

velkin::LevelState State() { return Objects().Find<velkin::Level>()->StatesPresenter()->CurrentState(); }

/// The busiest moment of the gunner mode: in the last sequence of its hardest common level, in slow motion, two gas
/// cylinders go off among the enemies while the runner's bullets are in flight. All but GL.
void BusiestVelkinMode(benchmark::State& state) {
    driver::Driver player;
    player.Open("Menu");
    shell::VelkinEventData data;
    data.CurrentLevel = CrossfireIndex;
    shell::CompositeMaster::Instance()->SessionProgressService().SetVelkinEventData(data);
    player.Open("VelkinMode");

    // Only the last sequence's enemies are left, so that the runner gets there.
    const auto runner = Objects().Find<velkin::PlayerCharacterPresenter>();
    for (const auto& enemy : Objects().FindAll<velkin::EnemyCharacterPresenter>()) {
        if (enemy->Object().Position().X < LastSequenceX) enemy->GetHit({1, 0});
    }
    player.Wait(1.4);
    player.Tap("Start");
    std::ignore = player.WaitUntil(
        [&] { return runner->Object().Position().X > LastSequenceX && State() == velkin::LevelState::Shoot; }, 30);

    std::vector<float> costs;
    for ([[maybe_unused]] auto iteration : state) {
        for (int tap = 0; tap < 4; ++tap) {
            player.Down(EmptySpot);
            RunDrawnFrame(player, costs);
            player.Up();
            RunDrawnFrame(player, costs);
        }
        const auto gas = Objects().FindAll<velkin::ExplosiveLogic>();
        const Vec2 target = gas.front()->Object().Position() + Vec2{0, 0.8F};
        const Template<velkin::PlayerProjectile> bullet("modes/velkin/player/bullet");
        Instantiate(bullet, target + Vec2{0, 2})->Launch({0, -1});
        for (int frame = 0; frame < 240; ++frame) RunDrawnFrame(player, costs);
    }
    ReportFrames(state, costs);
    state.counters["gas_left"] = static_cast<double>(Objects().FindAll<velkin::ExplosiveLogic>().size());
    state.counters["time_scale"] = Time().Scale();
}
BENCHMARK(BusiestVelkinMode)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvelo::bench
