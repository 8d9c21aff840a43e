#pragma once

#include "engine/content/config.h"
#include "engine/content/template.h"
#include "sandbox/characters/materials/material_looper.h"
#include "sandbox/characters/materials/materials_handler_interface.h"
#include "sandbox/core/tarvelo_entity.h"

namespace tarvelo::engine {
class ParticleSystem;
}

namespace tarvelo::sandbox {

class Character;
class CharacterAnimator;
class IDamagable;
class Stamp;
enum class DamageType;

/// What a burning body and a frozen one look like.
struct PhysicleMaterialsFXConfig {
    engine::Template<engine::ParticleSystem> Fire;
    engine::Template<engine::ParticleSystem> Cold;

    void Describe(engine::Fields& fields);
};

/// Lets materials hurt, mark, burn and freeze the body on its object. Frost also slows the body's character.
class PhysicleMaterialsHandler : public TarveloEntity, public IPhysicleMaterialsHandler {
public:
    void Describe(engine::Fields& fields) override;

    PhysStateType State() const override { return _state; }
    float TemperatureValue() const override { return _temperatureValue; }
    void OnCollided(engine::Collider& collider, PhysicleMaterial& material, float randomPos,
                    bool staticMaterial) override;
    void OnExit() override { _looper.Stop(); }

    /// Stops the flames and the frost.
    void ResetFX() const;

private:
    static constexpr float DefaultTemperatureValue = 25;

    /// Reads the flames' and the frost's files with the body's, so that the first touch of fire is not kept waiting
    /// for them.
    void OnLoaded() override;

    void OnTriggerExit(engine::Collider& other) override;

    void Suffer(PhysicleMaterial& material, DamageType type, engine::Vec2 point) const;
    void SetTemperature(float temperature);
    void SetSpeedFactor(float factor) const;

    engine::Ref<IDamagable> _healthsComponent;
    engine::Config<PhysicleMaterialsFXConfig> _fXConfig;
    engine::Ref<Stamp> _stamp;
    engine::Ref<CharacterAnimator> _animator;
    engine::Ref<Character> _character;
    float _defaultAnimationSpeed = 1;

    MaterialLooper _looper{*this, *this};
    engine::Ref<engine::ParticleSystem> _fire;
    engine::Ref<engine::ParticleSystem> _cold;
    PhysStateType _state = PhysStateType::Normal;
    float _temperatureValue = DefaultTemperatureValue;
};

}  // namespace tarvelo::sandbox
