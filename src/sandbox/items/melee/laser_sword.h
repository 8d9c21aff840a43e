#pragma once

#include <limits>

#include "sandbox/items/melee/melee_damager.h"
#include "sandbox/items/melee/melee_pickable_weapon.h"

namespace tarvelo::engine {
class StateAnimator;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

/// The blade of light, on its trigger. It hums, sings when it is swung, and burns through whatever it enters.
/// It does nothing to anything unless the sword's data has an `auxiliaryClip`.
class SaberDamager : public MeleeDamager {
public:
    void Describe(engine::Fields& fields) override;

    bool IsOn() const { return !_isStop; }
    void On();
    void Off();

private:
    static constexpr double Never = std::numeric_limits<double>::lowest();

    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void Burn(const engine::Collider& other, engine::Vec2 point);

    engine::Ref<engine::AudioSource> _source;
    engine::AudioClip _playOn;
    engine::AudioClip _playOFF;
    engine::AudioClip _playAllTime;
    engine::AudioClip _swipe;
    float _delay = 1;        // between two swishes
    float _infelicity = 50;  // the degrees that make a swing
    float _damageDelay = 0;
    float _stampDelay = 0;

    engine::Ref<MeleePickableWeapon> _meleePickableWeapon;
    engine::Ref<engine::StateAnimator> _animator;
    engine::Config<DestructableData> _lastData;
    engine::Ref<engine::TimedCall> _hum;
    double _lastDamage = Never;
    double _lastStamp = Never;
    double _lastSwipe = Never;
    float _lastAngel = 0;
    bool _isStop = true;
};

/// A sword that is lit while it is held or dragged.
class LaserSword : public MeleePickableWeapon {
public:
    void Describe(engine::Fields& fields) override;

    void OnPickUp(sandbox::WeaponHandler& handler) override;
    void OnThrowOut() override;

private:
    engine::Ref<SaberDamager> _saberDamager;
};

}  // namespace tarvelo::sandbox
