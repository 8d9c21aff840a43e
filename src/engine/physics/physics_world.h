#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/layer_mask.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace tarvelo::engine {

class Collider;
class Simulation;
class Value;

enum class StepMode { Automatic, Script };

enum class Triggers { Include, Skip };

/// Which colliders a query sees. A `LayerMask` alone will do.
struct QueryFilter {
    QueryFilter(LayerMask layers = LayerMask::All(), engine::Triggers triggers = Triggers::Include)
        : Layers(layers), Triggers(triggers) {}

    LayerMask Layers;
    engine::Triggers Triggers;
};

/// Where a cast meets a collider. One that starts inside it has distance 0, and a normal against its direction.
struct RayHit {
    Ref<engine::Collider> Collider;
    Vec2 Point;
    Vec2 Normal;
    float Distance = 0;
};

/// Steps the bodies, and answers questions about the colliders as their transforms stand now.
/// Gravity, the layers' names and their first collision matrix are in content/engine/physics.yaml.
class PhysicsWorld : public Tracked {
public:
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    PhysicsWorld();
    ~PhysicsWorld() override;

    Vec2 Gravity() const;

    /// Each scene starts out stepping automatically, once in each fixed step.
    void SetStepMode(StepMode mode) { _stepMode = mode; }

    /// One step, with its contacts. Bodies that are stepped inside the fixed step are drawn interpolated.
    void Simulate(float seconds);

    // Layers. Content may give a layer by its name wherever it gives one by number.

    /// Throws for a name that no layer has.
    int Layer(std::string_view name) const;
    std::optional<int> FindLayer(std::string_view name) const;

    /// Empty for a layer without a name.
    const std::string& LayerName(int layer) const { return _layerNames.at(layer); }

    /// The matrix survives scene loads. It does not bind queries.
    bool LayersCollide(int first, int second) const;
    void SetLayersCollide(int first, int second, bool doCollide);

    // Queries give each collider once, nearest first. Directions need not be of unit length.

    /// Whether casts report the colliders they start in. Each scene starts with this on.
    void SetQueriesStartInColliders(bool doReport) { _queriesStartInColliders = doReport; }

    /// A ray without length or direction finds nothing; to ask about a point, use `OverlapPoint`.
    std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float distance = Unlimited, QueryFilter filter = {});
    std::vector<RayHit> RaycastAll(Vec2 origin, Vec2 direction, float distance = Unlimited, QueryFilter filter = {});

    std::vector<RayHit> BoxCastAll(Vec2 centre, Vec2 size, float angle, Vec2 direction, float distance,
                                   QueryFilter filter = {});

    /// As `RaycastAll` and `BoxCastAll`, without allocating: the nearest hits that fit go into `hits`, and the
    /// count of them is returned. Those that don't fit are the farthest, and are dropped.
    int RaycastInto(Vec2 origin, Vec2 direction, std::span<RayHit> hits, float distance = Unlimited,
                    QueryFilter filter = {});
    int BoxCastInto(Vec2 centre, Vec2 size, float angle, Vec2 direction, float distance, std::span<RayHit> hits,
                    QueryFilter filter = {});

    std::vector<Ref<Collider>> OverlapCircle(Vec2 centre, float radius, QueryFilter filter = {});
    std::vector<Ref<Collider>> OverlapBox(Vec2 centre, Vec2 size, float angle, QueryFilter filter = {});

    /// What lies under a finger: the lowest z first, and among equals the newest object.
    std::vector<Ref<Collider>> OverlapPoint(Vec2 point, QueryFilter filter = {});

    /// How many bodies are being simulated.
    int BodyCount() const;

    // The rest is for the engine.

    void LoadSettings();
    void RunFixedStep();
    void Interpolate();
    Simulation& Internals() { return *_simulation; }

private:
    void KeepApart(const Value& row);
    template <class Take>
    void CastBox(Vec2 centre, Vec2 size, float angle, Vec2 direction, float distance, QueryFilter filter, Take take);
    void ResetOptions();

    std::unique_ptr<Simulation> _simulation;
    std::vector<std::string> _layerNames;
    StepMode _stepMode = StepMode::Automatic;
    bool _queriesStartInColliders = true;
};

PhysicsWorld& Physics();

}  // namespace tarvelo::engine
