#pragma once

#include "engine/content/config.h"
#include "engine/core/layer_mask.h"
#include "sandbox/characters/health/damagable.h"

namespace tarvelo::engine {
class Fields;
class ParticleSystem;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

class Stamp;

enum class ExplosiveType { None, Grenade, Dynamite, Mine, Molotov, C4, Barrel };

/// An explosion. It hurts and throws each body once for each collider in reach, by the square of the distance.
/// Its fields stand among those of its owner.
class Blast {
public:
    ExplosiveType Type = ExplosiveType::None;
    engine::Config<sandbox::DestructableData> DestructableData;
    engine::Ref<sandbox::Stamp> Stamp;

    /// A child that is switched off. The blast leaves it behind, so it should destroy itself when it stops.
    engine::Ref<engine::ParticleSystem> ExplosionFx;

    void Describe(engine::Fields& fields);

    bool HasGoneOff() const { return _hasGoneOff; }

    /// Goes off at that object, and deactivates it. Only the first call counts.
    void Explode(engine::GameObject& explosive);

private:
    engine::LayerMask _targetLayers;
    float _radius = 3;  // grows with the explosive's scale
    int _damage = 10;   // at a distance of 1
    float _force = 0;   // the speed that a body gains at that distance
    int _bufferSize = 10;
    DamageType _damageType = DamageType::Explosion;
    float _shake = 0;

    bool _hasGoneOff = false;
};

}  // namespace tarvelo::sandbox
