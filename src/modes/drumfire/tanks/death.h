#pragma once

#include <functional>
#include <optional>

#include "engine/content/template.h"
#include "engine/core/layer_mask.h"
#include "modes/drumfire/shells/projectile.h"

namespace tarvelo::engine {
class Coroutine;
class ParticleSystem;
class Shovel;
}  // namespace tarvelo::engine

namespace tarvelo::drumfire {

/// Marks a grave: it falls straight down, digging its way, and settles half a unit into the ground.
class TombStoneProjectile : public ProjectileBase {
public:
    static constexpr float RayLength = 50;
    static constexpr float Sink = 0.5F;

    void Describe(engine::Fields& fields) override;

    void Init(float speed, engine::Vec2 forward, std::function<void()> onBoom, Fraction fraction) override;
    float TimeToLand() const { return _timeToLand; }
    /// Where it stops when no ground lies below: the bottom of the field.
    void SetFloor(float y) { _floor = y; }

private:
    engine::Routine Fall(engine::Vec2 direction, std::function<void()> onLand);

    engine::LayerMask _groundMask;
    engine::Ref<engine::Shovel> _shovel;
    float _timeToLand = 1;
    std::optional<float> _floor;
};

/// How a tank dies: a blast and a crater where it stood, and its tombstone dropped onto it.
class DefaultDeath {
public:
    static constexpr float TombstoneSpeed = 10;

    void Describe(engine::Fields& fields);

    /// The routine runs on the scene's routine host.
    engine::Ref<engine::Coroutine> OnDeath(engine::GameObject& vehicle) const;

private:
    engine::Routine Dying(engine::Vec2 position, std::optional<float> floor) const;
    static void OnLand();

    engine::Template<TombStoneProjectile> _projectile;
    float _spawnHeight = 8;
    engine::Template<engine::ParticleSystem> _boomParticles;
    engine::Template<engine::Shovel> _shovel;
};

}  // namespace tarvelo::drumfire
