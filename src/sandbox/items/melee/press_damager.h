#pragma once

#include "engine/core/component.h"
#include "sandbox/characters/health/damagable.h"

namespace tarvelo::engine {
class ParticleSystem;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

class Stamp;
struct PickableWeaponData;

/// The trigger between the jaws of a press. It hurts each body that enters, and marks those that are squeezed nearby.
class PressDamager : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// The last thing that it touched since it was switched on.
    engine::Ref<IDamagable> Current() const { return _current; }

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDisable() override { _current = nullptr; }

    engine::Config<PickableWeaponData> _weaponData;
    engine::Config<DestructableData> _destructableData;
    engine::Ref<Stamp> _stamp;
    engine::Ref<engine::ParticleSystem> _bloodexplosion;

    engine::Ref<IDamagable> _current;
};

}  // namespace tarvelo::sandbox
