/*
 * Times what damage costs in the sandbox scene: one stamp, drawing carved layers, a long burn and
 * a crate's fracture. The first three start from the row of men that LineUpTenMen sets up, and the
 * two that carve directly share the mark from Wound. Place needs the scene to be open, as it takes
 * the services for Construct from its CompositeRootSandbox.
 */
#include <benchmark/benchmark.h>

#include <algorithm>

#include "busy_sandbox.h"
#include "carved_pixels.h"
#include "driver/driver.h"
#include "engine/carving/carvable_sprite.h"
#include "engine/carving/stamp_mark.h"
#include "engine/content/template.h"
#include "engine/core/world.h"
#include "engine/render/draw_list.h"
#include "frame_costs.h"
#include "sandbox/characters/character_presenter.h"
#include "sandbox/items/destruction/destructible_obstacle.h"
#include "sandbox/items/destruction/obstacle_destructible_part.h"
#include "sandbox/items/props/environment_object.h"
#include "sandbox/scene/composite_root_sandbox.h"

namespace tarvelo::bench {
namespace {

using namespace engine;
using namespace sandbox;

constexpr float GroundY = -8.5F;
constexpr float HipHeight = GroundY + 1.04F;

template <class Entity>
Ref<Entity> Place(const std::string& path, Vec2 position) {
    const Ref<Entity> entity = Instantiate(Template<Entity>(path), position);
    entity->Construct(Objects().Find<CompositeRootSandbox>()->GameComponets());
    return entity;
}

void LineUpTenMen(driver::Driver& player) {
    player.Open("Sandbox");
    for (int i = 0; i < 10; ++i) {
        // The men stand 1.5 apart, from -7 to 6.5.
        Place<CharacterPresenter>("sandbox/characters/humans/man", {1.5F * static_cast<float>(i) - 7, HipHeight});
    }
    player.Wait(1);
}

StampMark Wound(Vec2 position) {
    return {StampPaint::CutMinRGB, position, {0.3F, 0.3F}, 30, Sprite::Load("sandbox/items/art/stamps/dent"), {}};
}

void StampOneOfTenMen(benchmark::State& state) {
    driver::Driver player;
    LineUpTenMen(player);
    // Aimed at the first man, who was placed at x = -7. The healing mark differs from the wound
    // only in its paint, so it covers the same spot.
    StampMark heal = Wound({-7, HipHeight + 0.6F});
    heal.Paint = StampPaint::Heal;
    for ([[maybe_unused]] auto iteration : state) {
        StampAll(Wound(heal.Position));
        state.PauseTiming();
        // Undoes the wound off the clock; otherwise later iterations would stamp a man who is
        // already cut.
        StampAll(heal);
        state.ResumeTiming();
    }
}
BENCHMARK(StampOneOfTenMen)->Unit(benchmark::kMicrosecond);

void DrawTenCarvedMen(benchmark::State& state) {
    driver::Driver player;
    LineUpTenMen(player);
    const auto drawCalls = [&] { return static_cast<double>(player.Engine().Draw().Batches.size()); };
    // Taken before any carving, as the baseline for added_draw_calls: 20 batches now and 50
    // afterwards would report 30.
    const double whole = drawCalls();

    for (const Ref<CarvableSprite>& layer : Objects().FindAll<CarvableSprite>(Inactive::Include)) {
        // Two wounds for each layer, 0.15 below and above its centre, given to the layer itself
        // and not through StampAll.
        for (const float y : {-0.15F, 0.15F}) layer->Take(Wound(layer->Centre() + Vec2{0, y}));
    }
    for ([[maybe_unused]] auto iteration : state) player.Engine().Draw();
    state.counters["carved_layers"] = static_cast<double>(Carvables().Size());
    state.counters["added_draw_calls"] = drawCalls() - whole;
}
BENCHMARK(DrawTenCarvedMen)->Unit(benchmark::kMicrosecond);

void TenMenBurnInLava(benchmark::State& state) {
    driver::Driver player;
    LineUpTenMen(player);
    // The driver's list already holds the frames of the setup. With 90 entries here, subspan(90)
    // leaves only what came after.
    const std::size_t before = player.FrameCosts().size();
    for (int i = 0; i < 5; ++i)
        Instantiate(Template<>("sandbox/items/zones/lava"), {3 * static_cast<float>(i) - 6.25F, GroundY});
    for ([[maybe_unused]] auto iteration : state) player.Wait(10);
    ReportFrames(state, std::span(player.FrameCosts()).subspan(before));
    state.counters["peak_mb"] = PeakMegabytes();
    // Comes after the loop and after the peak is read, because CarvedPixels gives unmarked layers
    // pixels of their own, which would add to both.
    state.SetLabel(CarvedPixels());
}
// One iteration, since the men are already burnt after the first ten seconds and a second run
// would measure another scene.
BENCHMARK(TenMenBurnInLava)->Iterations(1)->Unit(benchmark::kMillisecond);

/// From the blow to the shards' first drawing, with their copies, colliders and uploads.
void FractureCrate(benchmark::State& state) {
    driver::Driver player;
    player.Open("Sandbox");
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        // Clears the shards of the iteration before, so that the scene does not grow and the
        // counter at the end covers the last crate only.
        for (const auto& shard : Objects().FindAll<ObstacleDestructiblePart>()) DestroyImmediate(shard->Object());
        Textures().TakeUploads();
        player.Wait(0.2);
        GameObject& crate = Place<EnvironmentObject>("sandbox/items/props/crate", {0, -5})->Object();
        state.ResumeTiming();

        crate.GetComponent<DestructibleObstacle>()->ApplyDamage(1000, crate, true, DamageType::Explosion, {});
        player.RunFrames(1);
        player.Engine().Draw();
    }
    state.counters["shards"] = static_cast<double>(Objects().FindAll<ObstacleDestructiblePart>().size());
}
BENCHMARK(FractureCrate)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarvelo::bench
