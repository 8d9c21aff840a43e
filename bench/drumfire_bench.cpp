#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "driver/driver.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/terrain/digable_terrain.h"
#include "frame_costs.h"
#include "modes/drumfire/aiming/player_tank.h"
#include "modes/drumfire/enemies/enemy_tank.h"
#include "modes/drumfire/hud/hud.h"
#include "modes/drumfire/sheep/sheep_presenter.h"
#include "modes/drumfire/shells/projectile.h"
#include "modes/drumfire/tanks/tank.h"
#include "shell/scenes/game_mode.h"

namespace tarvelo::bench {
namespace {

using namespace engine;
using namespace drumfire;

constexpr int Frames = 300;  // five seconds: the flight, the landing, the blast and what it throws

float GroundArea() {
    float area = 0;
    for (const Ref<DigableTerrain>& terrain : Objects().FindAll<DigableTerrain>()) {
        const TerrainShape& shape = terrain->Shape();
        for (int i = 0; i < shape.ColumnCount(); ++i) {
            for (const auto& part : shape.Column(i).ConvexParts) {
                for (std::size_t j = 0; j < part.size(); ++j) area += Cross(part[j], part[(j + 1) % part.size()]) / 2;
            }
        }
    }
    return area;
}

/// A shell lands beside the enemy on the hills, with its crater, shaft, rebuild and blast, while both tanks drive
/// and the sheep walk. Everything but GL: the draw lists are built each frame.
void BusiestDrumfire(benchmark::State& state) {
    driver::Driver player;
    player.Open("Menu");
    Random() = RandomSource(3);  // the hills
    player.Open("Drumfire", shell::GameMode::Drumfire);
    player.Wait(3);

    std::vector<float> costs;
    for ([[maybe_unused]] auto iteration : state) {
        Tank& tank = Objects().Find<PlayerTank>()->Tank();
        EnemyTank& enemy = *Objects().Find<EnemyTank>();
        Ref<GameObject> target = Objects().Find<PlayerTank>()->Object().Find("AimTarget");
        target->SetLocalPosition({3.0F, 2.0F});
        tank.Aim();
        tank.Shoot();
        // Both drive while the shell is in the air, the player's tank through a turn of its own.
        tank.StartTurn();
        Objects().Find<HUD>()->ShowPlayerControll();
        const Vec2 stick = player.Reach("MoveStick");
        player.Down(stick, 2);
        player.Move(stick + Vec2{-60, 0}, 2);
        enemy.Tank().StartTurn();
        enemy.GetTarget();
        const Ref<Projectile> shell = tank.LaunchedProjectile();
        const float groundBefore = GroundArea();
        for (int frame = 0; frame < Frames; ++frame) {
            enemy.MoveToTarget(0);
            RunDrawnFrame(player, costs);
        }
        player.Up(2);
        state.counters["shell_landed"] = shell ? 0 : 1;
        // The crater and shaft of the shell, and the tracks of the two tanks.
        state.counters["ground_dug"] = groundBefore - GroundArea();
    }
    ReportFrames(state, costs);
    state.counters["sheep"] = static_cast<double>(Objects().FindAll<SheepPresenter>().size());
}
BENCHMARK(BusiestDrumfire)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvelo::bench
