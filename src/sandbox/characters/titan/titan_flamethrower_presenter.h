#pragma once

#include "engine/core/component.h"

namespace tarvelo::engine {
class AudioSource;
class ParticleSystem;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

class ControllInterlayer;
class GameComponets;

/// Burns for as long as the player controls the titan and holds its fire button. It comes in pulses, each of which
/// hurts all that stands in it.
class TitanFlamethrowerPresenter : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(GameComponets& gameComponets);

    void Shoot();
    void StopShooting();

private:
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Routine Burn();

    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::ParticleSystem> _particleFire;
    engine::Ref<engine::AudioSource> _roar;
    engine::Ref<ControllInterlayer> _controllInterlayer;
    int _damage = 0;
    float _attackTime = 2;  // of two pulses, in seconds of game time

    engine::Ref<engine::Coroutine> _current;
};

}  // namespace tarvelo::sandbox
