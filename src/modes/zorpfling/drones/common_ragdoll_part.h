#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "modes/zorpfling/drones/destructable.h"

namespace tarvelo::engine {
class ParticleSystem;
}

namespace tarvelo::zorpfling {

/// A body part of a drone or a toilet, which feels the knocks it takes: a toilet's hands them on to the toilet, a
/// drone's tells the sling's queue.
class CommonRagdollPart : public engine::Component, public IDestructable {
public:
    void Describe(engine::Fields& fields) override;

    void Construct(IDestructable* system, std::function<void()> onCollided);
    void Construct(std::function<void()> onCollided) { _onCollided = std::move(onCollided); }

    void OnCollided(const engine::Collision* collision, DamageType type, float damage) override;

private:
    void OnCollisionEnter(const engine::Collision& collision) override;

    std::vector<engine::Ref<engine::ParticleSystem>> _bloodExpParticles;
    float _damageForce = 1;                        // of the squared speed of the knock
    IDestructable* _destructableSystem = nullptr;  // a part of the same toilet
    std::function<void()> _onCollided;
};

}  // namespace tarvelo::zorpfling
