#pragma once

#include <vector>

#include "engine/core/component.h"

namespace tarvelo::engine {
class Collider;
class ParticleSystem;
class RigidBody;
}  // namespace tarvelo::engine

namespace tarvelo::zorpfling {

class IDronWeapon;

/// The bombardier's load. It bursts on whatever it meets, pushes everything round it away, and then harms it, one
/// collider after another.
class DronBomb : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    /// Sends it down.
    void Construct(IDronWeapon& dronWeapon);

private:
    void OnCollisionEnter(const engine::Collision& collision) override;
    void Explode();
    engine::Routine HarmInTurn(std::vector<engine::Ref<engine::Collider>> colliders);

    float _damage = 20;
    float _forceThrow = 2;
    float _force = 10;  // divided by the squared distance
    float _radius = 3;
    engine::Ref<engine::ParticleSystem> _explosionBombFX;
    engine::Ref<engine::GameObject> _model;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::RigidBody> _rigidbody;
    IDronWeapon* _dronWeapon = nullptr;
    bool _hasExploded = false;
};

}  // namespace tarvelo::zorpfling
