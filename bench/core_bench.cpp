/*
 * Times four paths of the engine apart from any fight: updating many objects, building draw lists,
 * copying a template and running the menu. Each benchmark makes its own Driver and fills its scene
 * before the loop, so that the setup is not timed. The counters are set after the loop.
 */
#include <benchmark/benchmark.h>

#include <fstream>

#include "allocation_count.h"
#include "driver/driver.h"
#include "engine/content/template.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"

namespace tarvelo::bench {
namespace {

using namespace engine;

constexpr const char* Picture = "shell/ui/art/coin";

class Drifter : public Component {
    void OnUpdate() override { Object().SetPosition(Object().Position() + Vec2{Time().Delta(), 0}); }
};

void FrameOfTenThousandObjects(benchmark::State& state) {
    driver::Driver player;
    // A thousand movers with nine children each make ten thousand objects, of which only the
    // movers have a component that updates.
    for (int i = 0; i < 1000; ++i) {
        const auto mover = CreateObject("Mover");
        mover->AddComponent<Drifter>();
        for (int child = 0; child < 9; ++child) CreateObject("Child", mover);
    }
    // Keeps the work of the first frames out of the timings and the allocation count.
    player.RunFrames(2);

    std::size_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::size_t before = AllocationCount();
        player.Engine().RunFrame(Engine::FrameSeconds);
        // A sum over all iterations, not a mean: 3 allocations a frame over 200 frames report 600.
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(FrameOfTenThousandObjects)->Unit(benchmark::kMicrosecond);

void DrawTwoThousandSprites(benchmark::State& state) {
    driver::Driver player;
    CreateObject("Camera")->AddComponent<Camera>();
    for (int i = 0; i < 2000; ++i) {
        const auto sprite = CreateObject("Sprite")->AddComponent<SpriteRenderer>();
        sprite->SetSprite(Sprite::Load(Picture));
        sprite->SetColor({1, static_cast<float>(i % 10) / 10, 1, 1});
        sprite->Object().SetPosition(Vec2::FromAngle(static_cast<float>(i)) * 4);
    }
    for ([[maybe_unused]] auto iteration : state) player.Engine().Draw();
    // Draws once more, outside the timed loop, just to count the batches.
    state.counters["draw_calls"] = static_cast<double>(player.Engine().Draw().Batches.size());
}
BENCHMARK(DrawTwoThousandSprites)->Unit(benchmark::kMicrosecond);

void CopyHundredObjects(benchmark::State& state) {
    const TemporaryFolder content;
    {
        std::ofstream file(content.Path() / "crowd.yaml");
        file << "children:\n";
        // Parts 1 to 99 and their root make the hundred objects.
        for (int i = 1; i < 100; ++i)
            file << fmt::format("  Part{}: {{components: {{SpriteRenderer: {{sprite: {}}}}}}}\n", i, Picture);
    }
    driver::Driver player({.ExtraContent = {content.Path()}});
    const Template<> crowd("crowd");
    Instantiate(crowd);

    // With the file gone, a second parse would throw.
    std::filesystem::remove(content.Path() / "crowd.yaml");
    for ([[maybe_unused]] auto iteration : state) {
        // The timing covers the copy, its destruction and the sweep, so that copies do not pile up
        // between iterations.
        DestroyImmediate(Instantiate(crowd));
        Objects().Sweep();
    }
}
BENCHMARK(CopyHundredObjects)->Unit(benchmark::kMicrosecond);

void SecondInTheMenu(benchmark::State& state) {
    driver::Driver player;
    player.Boot();
    player.Open("Menu");
    for ([[maybe_unused]] auto iteration : state) player.Wait(1);
    // Each iteration plays one second, and the flag multiplies that by the iterations and divides
    // by the time taken: 20 ms an iteration reports 50.
    state.counters["times_real_time"] = {1, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(SecondInTheMenu)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarvelo::bench
