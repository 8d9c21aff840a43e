#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iterator>
#include <thread>

#include "bare_world.h"
#include "busy_sandbox.h"
#include "carved_pixels.h"
#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/simulation/simulation.h"
#include "engine/render/draw_list.h"
#include "frame_costs.h"
#include "sandbox/characters/health/damagable.h"
#include "sandbox/items/explosives/explosives.h"
#include "sandbox/scene/library/library_game_objects.h"
#include "sandbox/scene/spawning/pool.h"
#include "sandbox/scene/spawning/spawn_objects.h"
#include "sandbox/scene/touch/hand.h"

namespace tarvelo::bench {
namespace {

using namespace engine;

constexpr int FramesInASecond = 60;
constexpr int StepsInASecond = 50;
constexpr int MeasuredSeconds = 5;

/// One second of the busy sandbox, everything but the calls to GL. Keep it within three times `BarePhysics`.
void SandboxFrame(benchmark::State& state) {
    driver::Driver player;
    BusySandbox sandbox(player);

    double bodies = 0;
    double joints = 0;
    for ([[maybe_unused]] auto iteration : state) {
        sandbox.RunSecond();
        state.PauseTiming();
        bodies += BusySandbox::AwakeBodies();
        joints += BusySandbox::Joints();
        state.ResumeTiming();
    }
    state.counters["awake_bodies"] = {bodies, benchmark::Counter::kAvgIterations};
    state.counters["joints"] = {joints, benchmark::Counter::kAvgIterations};
    state.counters["draw_calls"] = static_cast<double>(player.Engine().Draw().Batches.size());
    state.counters["objects"] = static_cast<double>(Objects().All().size());
    state.counters["resident_mb"] = ResidentMegabytes();
    state.counters["peak_mb"] = PeakMegabytes();
}
BENCHMARK(SandboxFrame)->Iterations(MeasuredSeconds)->Unit(benchmark::kMillisecond);

/// The busy sandbox's own Box2D world, stepped alone for a second with the engine's iterations and no game code
/// between the steps: the fair yardstick for `SandboxFrame`, which should stay within twice it. Between the measured
/// seconds the scene plays a second of its own, untimed, so that the fight stays as it is there.
void SandboxWorldStep(benchmark::State& state) {
    driver::Driver player;
    BusySandbox sandbox(player);
    b2World& world = Physics().Internals().Solver;

    double bodies = 0;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        sandbox.RunSecond();
        bodies += BusySandbox::AwakeBodies();
        state.ResumeTiming();
        for (int step = 0; step < StepsInASecond; ++step) {
            world.Step(Clock::FixedDelta, Simulation::VelocityIterations, Simulation::PositionIterations);
        }
    }
    state.counters["awake_bodies"] = {bodies, benchmark::Counter::kAvgIterations};
}
BENCHMARK(SandboxWorldStep)->Iterations(MeasuredSeconds)->Unit(benchmark::kMillisecond);

/// As many awake bodies and joints as the busy sandbox has, as ragdolls and loose boxes on a floor.
void BarePhysics(benchmark::State& state) {
    // Counted over the same seconds as in `SandboxFrame`.
    double bodySum = 0;
    double jointSum = 0;
    {
        driver::Driver player;
        BusySandbox sandbox(player);
        for (int second = 0; second < MeasuredSeconds; ++second) {
            sandbox.RunSecond();
            bodySum += BusySandbox::AwakeBodies();
            jointSum += BusySandbox::Joints();
        }
    }
    const int bodies = static_cast<int>(std::lround(bodySum / MeasuredSeconds));
    const int joints = static_cast<int>(std::lround(jointSum / MeasuredSeconds));

    b2World world({0, -9.81F});
    world.SetAllowSleeping(false);
    constexpr int RagdollJoints = static_cast<int>(Limbs.size()) - 1;
    const int ragdolls = std::min(joints / RagdollJoints, bodies / static_cast<int>(Limbs.size()));
    const float width = 2 * static_cast<float>(bodies);
    AddBareBox(world, b2_staticBody, {0, -0.5F}, 0, {width, 1});
    for (int i = 0; i < ragdolls; ++i) AddBareRagdoll(world, {2 * static_cast<float>(i) - width / 2, 0});
    for (int i = ragdolls * static_cast<int>(Limbs.size()); i < bodies; ++i)
        AddBareBox(world, b2_dynamicBody, {static_cast<float>(i) - width / 4, 0.4F}, 0, {0.6F, 0.6F});
    // The joints that are not a ragdoll's hold pairs of boxes together.
    std::vector<b2Body*> loose;
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() == b2_dynamicBody && body->GetJointList() == nullptr) loose.push_back(body);
    }
    for (std::size_t i = 1; i < loose.size() && world.GetJointCount() < joints; i += 2) {
        b2RevoluteJointDef hinge;
        hinge.Initialize(loose[i - 1], loose[i], loose[i]->GetPosition());
        world.CreateJoint(&hinge);
    }
    for (int i = 0; i < StepsInASecond; ++i) world.Step(Clock::FixedDelta, 8, 3);

    for ([[maybe_unused]] auto iteration : state) {
        for (int i = 0; i < StepsInASecond; ++i) world.Step(Clock::FixedDelta, 8, 3);
    }
    state.counters["bodies"] = world.GetBodyCount() - 1;
    state.counters["joints"] = world.GetJointCount();
}
BENCHMARK(BarePhysics)->Unit(benchmark::kMillisecond);

/// The busy sandbox while ten barrels go off one after another, `spacing` apart. No frame should take over 8 ms.
void RunChainOfBarrels(benchmark::State& state, float spacing) {
    driver::Driver player;
    BusySandbox sandbox(player);
    std::vector<Ref<GameObject>> barrels;
    for (int i = 0; i < 10; ++i) {
        const Vec2 place{spacing * (static_cast<float>(i) - 4.5F), BusySandbox::GroundY + 0.6F};
        barrels.push_back(BusySandbox::Place("items/explosives/barrel", place));
    }
    for (int frame = 0; frame < FramesInASecond; ++frame) sandbox.RunFrame();

    std::vector<float> costs;
    for ([[maybe_unused]] auto iteration : state) {
        GameObject& first = *barrels.front();
        first.GetComponent<sandbox::DangerBarrel>()->ApplyDamage(1, first, true, sandbox::DamageType::Range, {});
        for (int second = 0; second < 4; ++second) std::ranges::copy(sandbox.RunSecond(), std::back_inserter(costs));
    }
    ReportFrames(state, costs);
    state.counters["barrels_left"] = static_cast<double>(
        std::ranges::count_if(barrels, [](const Ref<GameObject>& barrel) { return barrel && barrel->IsActive(); }));
    state.counters["resident_mb"] = ResidentMegabytes();
    state.counters["peak_mb"] = PeakMegabytes();
    state.SetLabel(CarvedPixels());
}

/// As in the play-through: far enough apart that each sets off the next a moment later, through the crowd.
void ChainOfBarrels(benchmark::State& state) { RunChainOfBarrels(state, 2.6F); }

/// So close that all ten go off within a few frames.
void PackedChainOfBarrels(benchmark::State& state) { RunChainOfBarrels(state, 1.2F); }

BENCHMARK(ChainOfBarrels)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PackedChainOfBarrels)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The first of each thing that the library offers, made in the free map as a finger makes it: the frame that
/// chooses it in the library, the frames of the finger's way to the map, and the frame that makes it, and draws it,
/// reads its file and rasterises its pictures. No frame should take over 8 ms.
void FirstSpawnOfEachItem(benchmark::State& state) {
    // From lifting the finger off the tile to touching the map, a fifth of a second for a quick player.
    constexpr int FramesOnTheWay = FramesInASecond / 5;

    driver::Driver player;
    player.Open("Sandbox");
    auto& spawner = *Objects().Find<sandbox::SpawnObjects>();
    auto& hand = *Objects().Find<sandbox::Hand>();
    auto& pool = *Objects().Find<sandbox::Pool>();
    std::vector<float> costs;
    std::string slowest;
    std::vector<float> spawnCosts;
    const auto timeFrame = [&](const std::string& item, const auto& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        player.RunFrames(1);
        DrawWithoutGl(player);
        costs.push_back(std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (costs.back() >= std::ranges::max(costs)) slowest = item;
    };
    for ([[maybe_unused]] auto iteration : state) {
        for (const Config<sandbox::BaseData>& item : Objects().Find<sandbox::LibraryGameObjects>()->GetAllData()) {
            // As its tile does.
            timeFrame(item->Name + " (choice)", [&] { hand.AddDate(item->Type, item); });
            // The game holds its frames to 60 a second, and so they are spaced here as they are in play.
            const auto wayStart = std::chrono::steady_clock::now();
            for (int frame = 1; frame <= FramesOnTheWay; ++frame) {
                timeFrame(item->Name + " (way)", [] {});
                std::this_thread::sleep_until(wayStart +
                                              frame * std::chrono::microseconds(1'000'000 / FramesInASecond));
            }
            Ref<GameObject> object;
            timeFrame(item->Name, [&] { object = spawner.Create(item->Type, item->Id); });
            if (object) spawnCosts.push_back(costs.back());
            // As "Clear all" does.
            hand.RemoveLastDate();
            pool.ClearAll();
            player.RunFrames(2);
            DrawWithoutGl(player);
        }
    }
    ReportFrames(state, costs);
    state.counters["items"] = static_cast<double>(spawnCosts.size());
    std::ranges::nth_element(spawnCosts, spawnCosts.begin() + static_cast<std::ptrdiff_t>(spawnCosts.size() / 2));
    state.counters["median_spawn_frame_ms"] = spawnCosts.empty() ? 0 : spawnCosts[spawnCosts.size() / 2];
    state.SetLabel("slowest: " + slowest);
}
BENCHMARK(FirstSpawnOfEachItem)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvelo::bench
