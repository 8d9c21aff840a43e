#pragma once

#include <vector>

#include "engine/core/component.h"
#include "sandbox/characters/health/damagable.h"
#include "sandbox/items/guns/bullet.h"

namespace tarvelo::engine {
class SpriteRenderer;
}

namespace tarvelo::sandbox {

class BaseVehicleLogic;
class DamagedPart;
class RagdollBlinker;
class VehicleExplosion;

/// A vehicle's health. Hits make it smoke and then burn; a burning one wastes away by itself, and at the end it blows
/// up and falls apart. Ramming, water and cold do nothing to it. It goes beside the vehicle's body.
class VehicleHealthPart : public engine::Component, public IDamagable, public IVehicleArmour {
public:
    void Describe(engine::Fields& fields) override;

    engine::Config<sandbox::DestructableData> DestructableData() const override { return _destructableData; }
    void ApplyDamage(int value, engine::GameObject& from, bool force, DamageType type, engine::Vec2 contact) override;
    void CriticalDamage(bool /*crit*/) override { Break(); }

private:
    void OnCreate() override { _maxHealth = _health; }

    void CatchFire();
    engine::Routine Burn();
    engine::Routine Darken();
    void Break();
    void DropWheels() const;

    engine::Ref<BaseVehicleLogic> _baseVehicleLogic;
    engine::Config<sandbox::DestructableData> _destructableData;
    float _health = 100;
    float _selfDamageValue = 5;
    float _timeForFadeOut = 10;

    engine::Ref<VehicleExplosion> _vehicleExplosion;
    engine::Ref<engine::ParticleSystem> _hitParticle;
    engine::Ref<engine::ParticleSystem> _damagedParticle;
    engine::Ref<engine::ParticleSystem> _damagedParticleSecond;
    engine::Ref<engine::ParticleSystem> _damagedFireParticle;
    engine::Ref<RagdollBlinker> _blinker;
    std::vector<engine::Ref<engine::SpriteRenderer>> _spriteRenderers;
    std::vector<engine::Ref<DamagedPart>> _damagedParts;

    // The brightness falls from `_max` as the fire starts to `_min` at this health.
    float _min = 0.65F;
    float _max = 1;
    float _minHealthTreshold = 10;

    float _maxHealth = 0;
    bool _damaged = false;
};

}  // namespace tarvelo::sandbox
