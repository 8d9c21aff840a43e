#pragma once

#include <functional>

#include "engine/content/config.h"
#include "engine/content/template.h"
#include "engine/core/component.h"
#include "engine/core/layer_mask.h"
#include "modes/drumfire/scene/fraction.h"
#include "modes/drumfire/shells/projectile_movement.h"

namespace tarvelo::engine {
class ParticleSystem;
class Shovel;
}  // namespace tarvelo::engine

namespace tarvelo::drumfire {

/// What a shell does on its blast.
struct ProjectileData {
    int Damage = 35;
    float Radius = 2.5F;
    float ForceApplied = 40;
    engine::LayerMask DamagableMask;
    engine::Template<engine::ParticleSystem> ImpactParticles;

    void Describe(engine::Fields& fields);
};

/// What falls or flies for a tank: a shell, or a tombstone.
class ProjectileBase : public engine::Component {
public:
    virtual void Init(float speed, engine::Vec2 forward, std::function<void()> onBoom, Fraction fraction) = 0;
};

/// A shell on its scripted path. It digs a crater and a shaft where it meets ground or a tank, then bursts once,
/// hurting and throwing what is near, and so ends its shooter's turn.
class Projectile : public ProjectileBase {
public:
    static constexpr int ShaftDigs = 11;

    /// True once it has passed through ground that may not be dug.
    bool NODIG = false;

    void Describe(engine::Fields& fields) override;

    void Init(float speed, engine::Vec2 forward, std::function<void()> onBoom, drumfire::Fraction fraction) override;
    void DigHole(engine::Vec2 position) const;
    void Explode();

    const ProjectileMovement& Movement() const { return *_movement; }
    drumfire::Fraction Fraction() const { return _fraction; }
    bool HasExploded() const { return _hasExploded; }

private:
    void OnTriggerEnter(engine::Collider& other) override;
    engine::Routine Fly(float speed, engine::Vec2 forward);

    engine::Config<ProjectileData> _projectileData;
    engine::Template<engine::Shovel> _shovel;
    float _forceApplied = 0;
    engine::Config<ProjectileMovement> _movement;
    std::function<void()> _onBoom;
    drumfire::Fraction _fraction = drumfire::Fraction::Environment;
    bool _hasExploded = false;
};

/// Shells that pass through here dig nowhere.
class NoDigArea : public engine::Component {
private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Swallows shells with a splash.
class Water : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<engine::ParticleSystem> _splash;
};

}  // namespace tarvelo::drumfire
