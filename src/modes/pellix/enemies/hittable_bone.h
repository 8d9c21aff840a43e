#pragma once

#include "engine/content/template.h"
#include "engine/core/component.h"
#include "engine/core/layer_mask.h"
#include "engine/core/math.h"
#include "modes/pellix/weapons/hittable.h"

namespace tarvelo::engine {
class ParticleSystem;
}

namespace tarvelo::pellix {

class Enemy;
struct GameComponents;

/// A part of the enemy above it. Its first hit kills him, and the part bleeds and comes off.
class HittableBone : public Hittable<> {
public:
    void Describe(engine::Fields& fields) override;

    Enemy& Root() const;

    int DurabilityDecreaseCount() const override;
    bool IsRicocheting() const override;
    void GetHit(engine::Vec2 velocity) override;

private:
    engine::Template<engine::ParticleSystem> _blood;
    float _knock = 0;  // the share of a hit's velocity that the part takes on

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
