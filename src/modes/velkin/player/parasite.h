#pragma once

#include "engine/content/template.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tarvelo::engine {
class Animator;
class ParticleSystem;
class RigidBody;
}  // namespace tarvelo::engine

namespace tarvelo::velkin {

/// The creature that the runner pulls off himself in the boss level: it shows, is thrown away and bursts.
class Parasite : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Init(engine::Vec2 direction) { StartRoutine(direction); }
    void StartRoutine(engine::Vec2 direction);

private:
    engine::Routine DieWithDelay(engine::Vec2 direction);

    engine::Template<engine::ParticleSystem> _explosion;
    engine::Ref<engine::Animator> _model;
    engine::Ref<engine::RigidBody> _rigidbody;
    float _lifeTime = 1.2F;
    float _speed = 8;
    float _timeBeforeAppear = 0.5F;
    float _timeBeforeThrow = 0.5F;
};

}  // namespace tarvelo::velkin
