#pragma once

#include "engine/animation/curve.h"
#include "engine/content/template.h"
#include "engine/core/component.h"

namespace tarvelo::engine {
class ParticleSystem;
}

namespace tarvelo::drumfire {

/// A tank's barrel: it flashes, throws out a spent case and recoils when it fires.
class TankBarrel : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void OnShoot();
    engine::GameObject& AttackPoint() const { return *_attackPoint; }

private:
    void OnCreate() override;
    engine::Routine Recoil();

    engine::Ref<engine::GameObject> _barrelView;
    engine::Template<engine::ParticleSystem> _usedShell;
    engine::Ref<engine::ParticleSystem> _shootParticles;
    engine::Curve _shootAnimationCurve;
    float _animationTime = 0.12F;  // seconds each way
    float _barrelDisplacement = 0.25F;
    engine::Ref<engine::GameObject> _attackPoint;
    engine::Vec2 _defaultLocalPosition;
    engine::Ref<engine::Coroutine> _animation;
};

}  // namespace tarvelo::drumfire
