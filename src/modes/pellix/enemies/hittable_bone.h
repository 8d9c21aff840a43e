#pragma once

#include "engine/content/template.h"
#include "engine/core/component.h"
#include "engine/core/layer_mask.h"
#include "engine/core/math.h"
#include "modes/pellix/weapons/hittable.h"

namespace tarvelo::engine {
class HingeJoint;
class ParticleSystem;
}  // namespace tarvelo::engine

namespace tarvelo::pellix {

class Enemy;
struct GameComponents;

/// A part of the enemy at `rootTransform`. Its first hit kills him, and the part bleeds and comes off.
class HittableBone : public engine::Component, public IHittable {
public:
    void Describe(engine::Fields& fields) override;
    /// Finds the enemy and the part's hinge, and readies the part's own blood.
    void Construct();

    int DurabilityDecreaseCount() const override;
    bool IsRicocheting() const override;
    void GetHit(engine::Vec2 velocity) override;
    void DelayHit(float delay, engine::Vec2 velocity) override;

private:
    engine::Routine HitAfter(float delay, engine::Vec2 velocity);

    engine::Ref<engine::GameObject> _rootTransform;
    engine::Template<engine::ParticleSystem> _blood;
    float _knock = 0;  // the share of a hit's velocity that the part takes on

    engine::Ref<IHittable> _root;
    engine::Ref<engine::HingeJoint> _joint;
    engine::Ref<engine::ParticleSystem> _bloodInstance;
    bool _isDamaged = false;
};

/// A part of an enemy that the enemy readies as it is initialised.
class IEnemyService {
public:
    virtual ~IEnemyService() = default;

    virtual void Initialize(const GameComponents& game, Enemy& enemy) = 0;
};

/// Beside a `HittableBone`: anything on `interactionMask`, other than the enemy himself, that strikes the part fast
/// enough is a hit.
class PhysicsDamageListener : public engine::Component, public IEnemyService {
public:
    void Describe(engine::Fields& fields) override;
    void Initialize(const GameComponents& game, Enemy& enemy) override;

private:
    void OnCollisionEnter(const engine::Collision& collision) override;

    float _minVelocityDamage = 0.05F;
    engine::LayerMask _interactionMask;
    engine::Ref<HittableBone> _bone;
    engine::Ref<Enemy> _enemy;
};

}  // namespace tarvelo::pellix
