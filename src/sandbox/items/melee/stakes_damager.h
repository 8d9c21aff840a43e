/*
 * Declares spikes that are both a source and a target of damage, so weapons can hit them through
 * the same interface as a body.
 */
#pragma once

#include "sandbox/characters/health/damagable.h"
#include "sandbox/core/tarvelo_entity.h"

namespace tarvelo::engine {
class ParticleSystem;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

class Stamp;

/// Spikes, which hurt whatever touches them. Weapons only strike sparks from them.
class StakesDamager : public TarveloEntity, public IDamagable {
public:
    void Describe(engine::Fields& fields) override;

    // One config serves twice: as the surface that weapons mark, and as the mark that the spikes
    // leave in flesh.
    engine::Config<sandbox::DestructableData> DestructableData() const override { return _destructableConfig; }
    void ApplyDamage(int value, engine::GameObject& from, bool force, DamageType type, engine::Vec2 contact) override;
    // Lets hard blunt blows and delayed pierces pass without effect.
    void CriticalDamage(bool /*crit*/) override {}

private:
    void OnCollisionEnter(const engine::Collision& collision) override;

    engine::Config<sandbox::DestructableData> _destructableConfig;
    engine::Ref<Stamp> _stamp;
    int _damage = 5;
    DamageType _damageType = DamageType::Melee;
    engine::Ref<engine::ParticleSystem> _hitParticle;
};

}  // namespace tarvelo::sandbox
