#pragma once

#include <string>

#include "sandbox/characters/toilets/toilet_weapon.h"

namespace tarvelo::engine {
class Animator;
class ParticleSystem;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

/// A beam that hurts whatever comes into it. The attack clip shows it and sweeps it; this only makes it bite.
class EyeLaser : public ToiletWeapon {
public:
    std::string BoneName = "laser";

    void Describe(engine::Fields& fields) override;

    /// Stretches the beam's bone to its length.
    void Construct(const engine::Animator& skeletonAnimation, engine::Ref<engine::Collider> selfCollision);

    sandbox::AttackType AttackType() const override { return AttackType::Laser; }
    void Shoot(float attackTime, engine::Vec2 /*direction*/) override { StartCoroutine(Burn(attackTime)); }

    /// A shot that is still warming up comes on all the same.
    void StopShooting() override;

private:
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Routine Burn(float attackTime);

    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::ParticleSystem> _hitSparks;
    float _boneScaleX = 2.5F;
    float _activationDelay = 0.5F;  // real seconds
};

}  // namespace tarvelo::sandbox
