/*
 * Owns the simulation and guards the way into it: settings from content, the layers' names and
 * collision pairs, and the length of each step. `RunFixedStep` and scripts both step through
 * `Simulate`, and the step mode decides whether the former does anything. Names are looked up
 * through `FindLayer`, which reads what `LoadSettings` has stored.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/content_library.h"
#include "engine/content/scene_manager.h"
#include "engine/core/clock.h"
#include "engine/physics/simulation/safe_numbers.h"
#include "engine/physics/simulation/simulation.h"

namespace tarvelo::engine {
namespace {

// A shorter step would move nothing, and leave the solver with impulses that overflow in the next.
constexpr float MinStepSeconds = 1e-4F;
// A longer step is cut to this and the rest is lost: `Simulate(5)` advances by one second.
constexpr float MaxStepSeconds = 1;

}  // namespace

PhysicsWorld::PhysicsWorld() : _simulation(std::make_unique<Simulation>()), _layerNames(LayerCount) {
    // The step mode and the query option go back to their defaults with each unloaded scene;
    // layers and gravity are left alone.
    Scenes().Unloaded.Subscribe(this, &PhysicsWorld::ResetOptions);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::LoadSettings() {
    const Value file(Content().Parse("engine/physics"));
    for (const Value& section : file.Members()) {
        if (section.Key() == "gravity") {
            _simulation->Solver.SetGravity(ToBox2D(Bounded(section.As<Vec2>())));
        } else if (section.Key() == "layers") {
            // The key is the name and the value the number, so `enemy: 3` puts "enemy" at index 3.
            for (const Value& layer : section.Members()) _layerNames[ReadLayer(layer)] = layer.Key();
        } else if (section.Key() == "apart") {
            // Sections are read in the order of the file, so `layers` has to come before `apart`,
            // whose rows look names up.
            for (const Value& row : section.Members()) KeepApart(row);
        } else {
            section.Fail(fmt::format("unknown field \"{}\"; expected one of: gravity, layers, apart", section.Key()));
        }
    }
}

void PhysicsWorld::KeepApart(const Value& row) {
    const std::optional<int> layer = FindLayer(row.Key());
    // The code below dereferences `layer`, so it relies on `Fail` not returning.
    if (!layer) row.Fail(fmt::format("no layer above is named \"{}\"", row.Key()));

    const auto others = row.As<LayerMask>();
    for (int other = 0; other < LayerCount; ++other) {
        // Pairs are only ever switched off here, so those not listed stay as they were. A layer
        // may list itself.
        if (others.Contains(other)) SetLayersCollide(*layer, other, false);
    }
}

Vec2 PhysicsWorld::Gravity() const { return FromBox2D(_simulation->Solver.GetGravity()); }

void PhysicsWorld::Simulate(float seconds) {
    // Too short a step is skipped, not saved up: two calls of 0.00005 move nothing. Zero and
    // negative times end here too.
    if (Finite(seconds) >= MinStepSeconds) _simulation->Step(std::min(seconds, MaxStepSeconds));
}

int PhysicsWorld::Layer(std::string_view name) const {
    if (const std::optional<int> layer = FindLayer(name)) return *layer;
    throw std::invalid_argument(fmt::format("no layer is named \"{}\"", name));
}

std::optional<int> PhysicsWorld::FindLayer(std::string_view name) const {
    const auto found = std::ranges::find(_layerNames, name);
    // Unnamed layers hold an empty string, so an empty name would otherwise match the first of
    // them. Of two layers with the same name, the lower number is found.
    if (name.empty() || found == _layerNames.end()) return std::nullopt;
    return static_cast<int>(found - _layerNames.begin());
}

bool PhysicsWorld::LayersCollide(int first, int second) const { return _simulation->LayersCollide(first, second); }

void PhysicsWorld::SetLayersCollide(int first, int second, bool doCollide) {
    _simulation->SetLayersCollide(first, second, doCollide);
}

int PhysicsWorld::BodyCount() const { return static_cast<int>(_simulation->Bodies.Size()); }

void PhysicsWorld::RunFixedStep() {
    if (_stepMode == StepMode::Automatic) Simulate(Clock::FixedDelta);
}

void PhysicsWorld::Interpolate() { _simulation->Interpolate(); }

void PhysicsWorld::ResetOptions() {
    // Keep these the same as the initial values in the header, or the first scene would start out
    // differently from later ones.
    _stepMode = StepMode::Automatic;
    _queriesStartInColliders = true;
}

}  // namespace tarvelo::engine
