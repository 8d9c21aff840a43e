#pragma once

#include <vector>

#include "engine/core/component.h"

namespace tarvelo::engine {
class ParticleSystem;
}

namespace tarvelo::shell {
class CoinsService;
}

namespace tarvelo::sandbox {

class Character;
class DamageListener;
class HealthPart;
class RagdollBlinker;

/// The health that the parts under its object share. Every change pays the player, and after death nothing changes.
class HealthComponent : public engine::Component {
public:
    /// With the new health. The killing change raises it after `OnDeath`.
    engine::Event<int> OnHealthChange;
    engine::Event<> OnDeath;

    void Describe(engine::Fields& fields) override;

    /// Coins fly from `cameraFollowPoint`. A body that is no puppet has no character.
    void Construct(engine::Ref<shell::CoinsService> coinsService, engine::Ref<engine::GameObject> cameraFollowPoint,
                   engine::Ref<Character> character);

    int MaxHealth() const { return _maxHealth; }
    int Health() const { return _health; }
    bool IsAlive() const { return _health > 0; }
    bool HasDamagedLegs() const { return _hasDamagedLegs; }
    const std::vector<engine::Ref<HealthPart>>& HealthParts() const { return _healthPartsComponents; }

    void ApplyDamage(int value) { ChangeValue(-value); }
    void Heal(int value) { ChangeValue(value); }
    void DieImmediate() { ChangeValue(-_maxHealth); }
    void OnLegsDamaged() { _hasDamagedLegs = true; }

private:
    void ChangeValue(int delta);

    engine::Ref<engine::ParticleSystem> _onDamagedFx;
    engine::Ref<RagdollBlinker> _blinker;
    int _maxHealth = 100;
    int _damageCoinReward = 1;

    engine::Ref<shell::CoinsService> _coinsService;
    engine::Ref<engine::GameObject> _cameraFollowPoint;
    std::vector<engine::Ref<DamageListener>> _healthParts;  // all that hear of the damage, the health parts among them
    std::vector<engine::Ref<HealthPart>> _healthPartsComponents;
    int _health = 0;
    bool _hasDamagedLegs = false;
};

}  // namespace tarvelo::sandbox
