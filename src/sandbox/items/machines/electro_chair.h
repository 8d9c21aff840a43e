#pragma once

#include "sandbox/items/machines/machine.h"

namespace tarvelo::engine {
class AudioSource;
class ParticleSystem;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

/// Shocks whoever sits in it, at once and then at intervals, while its button is held.
class ElectroChair : public StandingMachine {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnDamageOn() override;
    void OnDamageOff() override;
    engine::Routine Shocking();

    engine::Ref<engine::ParticleSystem> _litghtings;
    engine::Ref<engine::AudioSource> _hum;
    int _damage = 1;
    float _speed = 0.3F;  // seconds between two shocks
};

}  // namespace tarvelo::sandbox
