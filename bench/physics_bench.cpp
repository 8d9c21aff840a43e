/*
 * Times one step of the engine's physics layer against plain Box2D. `PhysicsLayerStep` writes one
 * plot as a YAML template, instantiates it along the x axis and hangs a `Listener` on each part,
 * while `BareRagdollStep` builds its plots straight into a `b2World`. Both take their layout from
 * the same constants and position helpers, so a change to those moves both alike. Each scene
 * settles untimed before the timed steps start.
 */
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <array>
#include <fstream>

#include "allocation_count.h"
#include "bare_world.h"
#include "driver/driver.h"
#include "engine/content/template.h"
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace tarvelo::bench {
namespace {

using namespace engine;

// One crowd: ten ragdolls lying on the ground, sixty boxes in stacks between them, and a hundred triggers.
constexpr int RagdollsInCrowd = 10;
constexpr int BoxesBesideRagdoll = 6;
constexpr int ZonesBesideRagdoll = 8;
// Also the width of each plot's ground, so neighbouring grounds meet edge to edge: plot 0 covers x
// from -4 to 4 and plot 1 from 4 to 12.
constexpr float PlotWidth = 8;
constexpr float BoxSize = 0.6F;
constexpr int SettlingSteps = 500;

Vec2 PlotOrigin(int plot) { return {PlotWidth * static_cast<float>(plot), 0}; }
// Fills columns of three from the bottom up: index 4 is column 1, row 1, at (3.2, 1.1). The pitch
// of 0.7 exceeds `BoxSize`, so boxes start 0.1 apart and drop together while settling.
Vec2 BoxPosition(int index) {
    return Vec2{2.5F, 0.4F} + Vec2{static_cast<float>(index / 3), static_cast<float>(index % 3)} * 0.7F;
}

class Listener : public Component {
public:
    // Shared by all listeners, and reset after the settling steps, whose events are counted here
    // too.
    static inline std::size_t Heard = 0;

private:
    void OnCollisionEnter(const Collision& /*collision*/) override { ++Heard; }
    void OnTriggerEnter(Collider& /*other*/) override { ++Heard; }
    void OnTriggerStay(Collider& /*other*/) override { ++Heard; }
};

void WritePlot(std::ostream& file) {
    const auto child = [&](const std::string& name, Vec2 position, float angle, const std::string& components) {
        file << fmt::format("  {}: {{position: [{}, {}], angle: {}, components: {{{}}}}}\n", name, position.X,
                            position.Y, angle, components);
    };
    const auto body = [](Vec2 size) {
        return fmt::format("RigidBody: {{canSleep: false}}, BoxCollider: {{size: [{}, {}]}}", size.X, size.Y);
    };

    file << "children:\n";
    child("Ground", {0, -0.5F}, 0, fmt::format("BoxCollider: {{size: [{}, 1]}}", PlotWidth));
    for (std::size_t i = 0; i < Limbs.size(); ++i) {
        const Limb& limb = Limbs[i];
        std::string components = body(limb.Size);
        if (limb.HasSensor) components += ", CircleCollider: {trigger: true, radius: 0.15, offset: [0, -0.25]}";
        // A limb with a negative `HangsFrom` gets no joint. The others name their partner by path,
        // so `/Limb{}` has to match the names given to the children below.
        if (limb.HangsFrom >= 0) {
            components += fmt::format(
                ", HingeJoint: {{connectedBody: /Limb{}, anchor: [0, {}], useLimits: true, limits: [{}, {}]}}",
                limb.HangsFrom, limb.Size.Y / 2, -HingeLimit, HingeLimit);
        }
        child(fmt::format("Limb{}", i), LimbPosition(limb), Lean, components);
    }
    for (int i = 0; i < BoxesBesideRagdoll; ++i)
        child(fmt::format("Box{}", i), BoxPosition(i), 0, body({BoxSize, BoxSize}));
    for (int i = 0; i < ZonesBesideRagdoll; ++i) {
        child(fmt::format("Zone{}", i), {static_cast<float>(i) - 3.5F, 0.5F}, 0,
              "BoxCollider: {trigger: true, size: 0.8}");
    }
}

/// The argument is the number of crowds.
void PhysicsLayerStep(benchmark::State& state) {
    const TemporaryFolder content;
    {
        // The inner scope closes the stream, so that the whole template is on disk before the
        // driver starts.
        std::ofstream file(content.Path() / "plot.yaml");
        WritePlot(file);
    }
    const driver::Driver player({.ExtraContent = {content.Path()}});
    for (int plot = 0; plot < RagdollsInCrowd * state.range(); ++plot) {
        for (const auto& part : Instantiate(Template<>("plot"), PlotOrigin(plot))->Children())
            part->AddComponent<Listener>();
    }
    for (int i = 0; i < SettlingSteps; ++i) Physics().Simulate(Clock::FixedDelta);

    Listener::Heard = 0;
    const std::size_t before = AllocationCount();
    for ([[maybe_unused]] auto iteration : state) Physics().Simulate(Clock::FixedDelta);
    const std::size_t allocations = AllocationCount() - before;
    // A total over all timed steps, whereas `events_per_step` is divided by the iterations.
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["events_per_step"] = {static_cast<double>(Listener::Heard), benchmark::Counter::kAvgIterations};
}
BENCHMARK(PhysicsLayerStep)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

void AddBarePlot(b2World& world, Vec2 origin) {
    AddBareBox(world, b2_staticBody, origin + Vec2{0, -0.5F}, 0, {PlotWidth, 1});
    AddBareRagdoll(world, origin);
    for (int i = 0; i < BoxesBesideRagdoll; ++i)
        AddBareBox(world, b2_dynamicBody, origin + BoxPosition(i), 0, {BoxSize, BoxSize});
}

/// The same bodies and joints without the triggers, as the yardstick for `PhysicsLayerStep`.
void BareRagdollStep(benchmark::State& state) {
    b2World world({0, -9.81F});
    world.SetAllowSleeping(false);
    // One crowd, so its time compares with `PhysicsLayerStep/1`, not with `/4`.
    for (int plot = 0; plot < RagdollsInCrowd; ++plot) AddBarePlot(world, PlotOrigin(plot));

    const auto step = [&] { world.Step(Clock::FixedDelta, 8, 3); };
    for (int i = 0; i < SettlingSteps; ++i) step();
    for ([[maybe_unused]] auto iteration : state) step();
}
BENCHMARK(BareRagdollStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarvelo::bench
