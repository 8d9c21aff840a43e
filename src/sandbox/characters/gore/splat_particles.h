#pragma once

#include <span>

#include "engine/content/object_pool.h"
#include "sandbox/core/tarvelo_entity.h"

namespace tarvelo::engine {
class ParticleSystem;
struct ParticleHit;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

/// Lets the first few drops of an effect that land leave splats. One that is made under an entity takes that one's
/// services.
class SplatParticles : public TarveloEntity {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;

    void OnParticleCollision(std::span<const engine::ParticleHit> hits);

    engine::Ref<engine::ParticleSystem> _splatParticles;
    engine::ObjectPool _objectPool;
    int _currentParticlesCount = 0;
};

}  // namespace tarvelo::sandbox
