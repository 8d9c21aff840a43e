#pragma once

#include "engine/content/config.h"
#include "sandbox/characters/toilets/toilet_weapon.h"

namespace tarvelo::engine {
class AudioSource;
class ParticleSystem;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

struct FlamethrowerToletWeaponConfig {
    float MaxThtowingTime = 2;        // for a shot that names no time
    float MaxThtowingDistanceFX = 2;  // multiplies the speed of the flames

    void Describe(engine::Fields& fields);
};

/// The layers of a jet of fire.
struct FireParticlesSettings {
    engine::Ref<engine::ParticleSystem> MainFire;
    engine::Ref<engine::ParticleSystem> SubFire;
    engine::Ref<engine::ParticleSystem> GlowFire;
    engine::Ref<engine::ParticleSystem> SmokeFire;
    engine::Ref<engine::ParticleSystem> EmbersFire;

    void Describe(engine::Fields& fields);
    void MultiplySpeed(float factor) const;
};

/// A jet of fire that hurts whatever it catches, once for each shot. A new shot ends the last.
class Flamethrower : public ToiletWeapon {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(engine::Ref<engine::Collider> selfCollision);

    sandbox::AttackType AttackType() const override { return AttackType::Fire; }
    void Shoot(float attackTime, engine::Vec2 direction) override;
    void StopShooting() override;

private:
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Routine Burn(float attackTime);
    void PutOut() const;

    engine::Config<FlamethrowerToletWeaponConfig> _config;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::ParticleSystem> _particleFire;
    FireParticlesSettings _particlesSettings;
    engine::Ref<engine::AudioSource> _roar;
    float _activationDelay = 0.5F;  // real seconds

    engine::Ref<engine::Coroutine> _current;
};

}  // namespace tarvelo::sandbox
