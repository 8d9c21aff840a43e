#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "modes/velkin/player/base_character.h"
#include "shell/toolkit/lifecycle.h"

namespace tarvelo::engine {
class Collider;
class HingeJoint;
class ParticleSystem;
class RigidBody;
}  // namespace tarvelo::engine

namespace tarvelo::velkin {

class ObstacleBase : public engine::Component, public shell::IInitializable {
public:
    void Initialize() override {}
};

/// A hittable thing that ignores hits: a block, the ground, a border. A shot ends on it.
class DisablingLogic : public ObstacleBase, public IHittable, public shell::IActivable {
public:
    void Describe(engine::Fields& fields) override;

    int DurabilityDecreaseCount() const { return _bulletDurabilityDecrease; }
    bool IsRicocheting() const { return false; }

    void GetHit(engine::Vec2 /*velocity*/) override {}
    void DelayHit(float delay, engine::Vec2 velocity) final;
    void Activate() override;
    void Deactivate() override;

private:
    engine::Routine HitAfter(float delay, engine::Vec2 velocity);

    int _bulletDurabilityDecrease = 1;
};

/// How far, how hard and how fast an explosive's blast spreads.
class ExplosiveInspector : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    float Force() const { return _force; }
    float Radius() const { return _radius; }
    float ExplosiveDelayDivider() const { return _explosiveDelayDivider; }

private:
    float _force = 10;
    float _radius = 4;
    float _explosiveDelayDivider = 8;
};

/// Blows up when hit, and hits what is near in order of distance.
class ExplosiveLogic : public DisablingLogic {
public:
    void Describe(engine::Fields& fields) override;
    void Initialize() override;
    void GetHit(engine::Vec2 velocity) override;

private:
    void ExplosiveHit() const;

    engine::Ref<ExplosiveInspector> _dynamiteInspector;
    engine::Ref<engine::ParticleSystem> _particle;
};

/// The crushing area under a falling load.
class StrikeObject : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct() const;
    void Enable() const;

private:
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<engine::Collider> _collider;
};

/// A link of the rope that holds a load.
class ConnectionPart : public engine::Component {
public:
    std::function<void()> OnHit;

    void Describe(engine::Fields& fields) override;
    void Construct(std::function<void()> callback) { OnHit = std::move(callback); }

private:
    void OnCollisionEnter(const engine::Collision& collision) override;

    engine::Ref<engine::RigidBody> _rigidbody;
};

/// A load hung by its joint, which a shot through a link lets go.
class FallingObject : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnHitCallback() const;

    std::vector<engine::Ref<ConnectionPart>> _connections;
    engine::Ref<StrikeObject> _strikeObject;
    engine::Ref<engine::HingeJoint> _joint2D;
};

}  // namespace tarvelo::velkin
