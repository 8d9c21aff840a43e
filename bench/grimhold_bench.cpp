#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "driver/driver.h"
#include "engine/core/world.h"
#include "frame_costs.h"
#include "modes/grimhold/allies/ally_presenter.h"
#include "modes/grimhold/allies/combat_drone_presenter.h"
#include "modes/grimhold/base/base_presenter.h"
#include "modes/grimhold/days/game_state_handler_presenter.h"
#include "modes/grimhold/doors/door_presenter.h"
#include "modes/grimhold/enemies/boss_presenter.h"
#include "modes/grimhold/enemies/enemy_spawner_presenter.h"
#include "modes/grimhold/player/player_presenter.h"
#include "modes/grimhold/scene/composite_root.h"
#include "modes/grimhold/weapons/player_attacker.h"
#include "shell/boot/composite_master.h"
#include "shell/progress/session_progress_service.h"

namespace tarvelo::bench {
namespace {

using namespace engine;

constexpr int FramesInASecond = 60;

/// Six seconds of drawn frames, the player's health filled again at each, as the benchmarks measure a fight and not a
/// fall; then the frames' costs.
void PlaySixSecondsKeptAlive(benchmark::State& state, driver::Driver& player, grimhold::CompositeRoot& root) {
    std::vector<float> costs;
    for ([[maybe_unused]] auto iteration : state) {
        for (int second = 0; second < 6; ++second) {
            root.Player()->Stats().RiseUp();
            for (int frame = 0; frame < FramesInASecond; ++frame) RunDrawnFrame(player, costs);
        }
    }
    ReportFrames(state, costs);
}

/// The fifth base's last fight, its busiest: every floor built, so that the doors of every floor are beaten on and
/// every rope is busy, and the player fires the shotgun's spread by the right door, kept alive; draw lists built, GL
/// aside. No frame should take 8 ms.
void BusiestGrimhold(benchmark::State& state) {
    driver::Driver player;
    player.Open("Menu");
    shell::GrimholdZData data;
    data.ProgressData->BaseNumber = 4;
    data.ProgressData->WaveNumber = 7;
    data.GameStateData->CurrentDay = 7;
    data.GameStateData->AllDays = 34;
    data.BaseData->FloorDatas.resize(4);
    for (int floor = 2; floor <= 4; ++floor) {
        *data.BaseData->FloorDatas[static_cast<std::size_t>(floor - 1)] = {static_cast<shell::FloorType>(floor), true};
    }
    shell::CompositeMaster::Instance()->SessionProgressService().SetGrimholdZData(data);
    player.Open("Grimhold");
    player.Wait(1);
    const auto root = Objects().Find<grimhold::CompositeRoot>();
    root->Player()->WeaponHandler().OnUnlock(shell::WeaponType::Shotgun);  // as the pedestal sells it, into the hand
    root->Player()->Object().SetPosition({10.5F, 0.05F});                  // within reach of the right door
    player.Tap("FightButton");
    const std::size_t all = 32;
    (void)player.WaitUntil([&] { return root->EnemySpawner()->SpawnedEnemies().size() == all; }, 25);
    player.Wait(4);  // the first doors go down, and the ropes carry the rest up

    PlaySixSecondsKeptAlive(state, player, *root);
    state.counters["enemies_alive"] = static_cast<double>(std::ranges::count_if(
        root->EnemySpawner()->SpawnedEnemies(), [](const auto& enemy) { return enemy->StatsValue().IsAlive(); }));
    int broken = 0;
    for (const auto& door : root->Base()->DoorHandler().DoorPresenters()) broken += door->IsBroken() ? 1 : 0;
    state.counters["doors_broken"] = broken;
    state.counters["shotgun_in_hand"] =
        root->Player()->Attacker().Weapon()->WeaponType() == shell::WeaponType::Shotgun ? 1 : 0;
}
BENCHMARK(BusiestGrimhold)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Base Wars' busiest moment: its last wave with its boss in, every floor built, three recruits and the drone firing
/// beside the player, who is kept alive; draw lists built, GL aside. No frame should take 8 ms.
void BusiestBaseWars(benchmark::State& state) {
    driver::Driver player;
    player.Open("Menu");
    shell::GrimholdZData data;
    data.ProgressData->WaveNumber = 99;  // the spawner holds it to the last
    data.BaseData->FloorDatas.resize(4);
    for (int floor = 2; floor <= 4; ++floor) {
        *data.BaseData->FloorDatas[static_cast<std::size_t>(floor - 1)] = {static_cast<shell::FloorType>(floor), true};
    }
    shell::CompositeMaster::Instance()->SessionProgressService().SetBrenkoWarsEventData(data);
    player.Open("Grimhold", shell::GameMode::BrenkoWars);
    player.Wait(1);
    const auto root = Objects().Find<grimhold::CompositeRoot>();
    root->Player()->WeaponHandler().OnUnlock(shell::WeaponType::CombatDrone);
    const auto recruits = Objects().Find<grimhold::AlliesSpawnerPresenter>();
    for (int i = 0; recruits && i < 3; ++i) recruits->OnBuy();
    player.Wait(6);  // the recruits at their places
    root->Player()->Object().SetPosition({10.5F, 0.05F});
    player.Tap("FightButton");
    (void)player.WaitUntil([&] { return static_cast<bool>(root->EnemySpawner()->Boss()); }, 60);
    player.Wait(6);  // the boss at its stand, the last of the others at the doors

    PlaySixSecondsKeptAlive(state, player, *root);
    const auto boss = root->EnemySpawner()->Boss();
    state.counters["boss_alive"] = boss && boss->StatsValue().IsAlive() ? 1 : 0;
    state.counters["recruits"] = recruits ? static_cast<double>(recruits->Allies().size()) : 0;
    state.counters["drone"] = Objects().Find<grimhold::CombatDronePresenter>() ? 1 : 0;
}
BENCHMARK(BusiestBaseWars)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvelo::bench
