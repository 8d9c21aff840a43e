/*
 * Defines what a firearm is made of and the interfaces through which others use it.
 * FireWeaponPresenter owns a Shooter and a FireArmAnimator by value and lends both to each other's
 * work: the shooter runs its coroutines on the presenter and reports each volley to the animator.
 * Base numbers come from FirearmConfig and per-level steps from WeaponUpgradeConfig. The attacker
 * and the weapon handler see just IFireWeapon, so they don't depend on how a gun fires.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/content/config.h"
#include "engine/content/template.h"
#include "engine/render/sprite.h"
#include "modes/grimhold/weapons/bullet_presenter.h"
#include "shell/progress/grimhold_data.h"

namespace tarvelo::engine {
class ParticleSystem;
class Tween;
}  // namespace tarvelo::engine

namespace tarvelo::grimhold {

struct FirearmConfig {
    // The bullet that the shooter's pool is built from, and the one field here that the config
    // must supply.
    engine::Template<BulletPresenter> _template;
    // The size asked of the pool. A spread volley takes up to three bullets, so a pool of 30
    // covers ten such volleys before any bullet comes back.
    int BulletPoolCount = 30;
    float Damage = 1;
    // Seconds between volleys, before upgrades shorten it.
    float Cooldown = 0.5F;
    engine::Sprite Sprite;

    void Describe(engine::Fields& fields) {
        fields.Required("template", _template);
        fields.Optional("BulletPoolCount", BulletPoolCount);
        fields.Optional("Damage", Damage);
        fields.Optional("Cooldown", Cooldown);
        fields.Optional("Sprite", Sprite);
    }
};

// What one level adds to a firearm. Despite their names the two multipliers are a sum and a
// difference: each level adds DamageMultiplier to the damage and takes CooldownMultiplier, in
// seconds, off the cooldown.
struct WeaponUpgradeConfig {
    shell::WeaponType WeaponType = shell::WeaponType::Default;
    float DamageMultiplier = 0;
    float CooldownMultiplier = 0;

    void Describe(engine::Fields& fields) {
        fields.Optional("WeaponType", WeaponType);
        fields.Optional("DamageMultiplier", DamageMultiplier);
        fields.Optional("CooldownMultiplier", CooldownMultiplier);
    }
};

// Lets the shooter announce a volley without knowing what is shown for it. The call comes once per
// volley, however many bullets left the gun.
class IFireArmAnimator {
public:
    virtual ~IFireArmAnimator() = default;
    virtual void OnShooted() = 0;
};

/// The muzzle flash, the shell and the kick of a gun.
class FireArmAnimator : public IFireArmAnimator {
public:
    // Half of the way back: the model returns to rest over twice this time, 0.2 seconds.
    static constexpr float Duration = 0.1F;

    void Describe(engine::Fields& fields);
    void Construct(const shell::WeaponData& data, engine::Component& owner);
    void OnShooted() override;

private:
    // The flash, the shell and the model are each optional, and OnShooted checks each one before
    // using it.
    engine::Ref<engine::ParticleSystem> _fireball;
    engine::Ref<engine::ParticleSystem> _usedShellFX;
    engine::Ref<engine::GameObject> _model;
    // Added to the resting X, so the negative default kicks the model towards smaller X.
    float _power = -0.2F;
    float _xAxis = 0;
    engine::Ref<engine::Tween> _sequence;
    // Lends its tweens to the kick; until Construct sets it, the model stays still.
    engine::Ref<engine::Component> _owner;
};

class IShooter {
public:
    virtual ~IShooter() = default;
    virtual void Shoot() = 0;
    virtual void Stop() = 0;
};

// Shooter keeps a pointer to the presenter, while the presenter holds a Shooter by value, so
// Shooter has to be defined first and the presenter named ahead of it.
class FireWeaponPresenter;

/// Fires on its own cadence while it is asked to, the first shot a moment after a target turns up.
class Shooter : public IShooter {
public:
    static constexpr int SpreadCount = 3;
    // Offset in Y for the aim of the second and third bullets, up for one and down for the other.
    static constexpr float SpreadPower = 30;
    static constexpr float Delay = 0.3F;

    void Describe(engine::Fields& fields);
    void Construct(const engine::Template<BulletPresenter>& bullet, engine::Ref<engine::GameObject> container,
                   IFireArmAnimator& animator, FireWeaponPresenter& coroutine,
                   const std::vector<engine::Ref<engine::Collider>>& own,
                   shell::ISetupOwnCollidersIgnore& collidersIgnore, int count);
    // New damage counts from the next bullet launched. A firing loop that is already past its
    // delay keeps the cooldown it copied, so a new one takes hold at the next start.
    void SetValues(float damage, float cooldown) {
        _damage = damage;
        _cooldown = cooldown;
    }
    void Shoot() override;
    void Stop() override;
    engine::Ref<engine::GameObject> ShootPoint() const { return _shootPoint; }
    // True from the accepted Shoot until Stop, including the delay before the first bullet.
    bool IsShooting() const { return static_cast<bool>(_current); }

private:
    engine::Routine Firing();
    engine::Routine Busy();
    void Volley();
    void Launch(IBullet& bullet, int index) const;

    engine::Ref<engine::GameObject> _shootPoint;
    engine::Ref<engine::GameObject> _shootDirection;
    engine::Ref<engine::GameObject> _bulletsContainer;
    bool _bulletsSpread = false;
    bool _canCameraShake = true;
    // Empty until Construct, and Volley uses it unchecked, so Shoot must not come earlier.
    std::unique_ptr<BulletsPool> _bulletsPool;
    // The running firing loop; being set is what makes Shoot ignore further calls.
    engine::Ref<engine::Coroutine> _current;
    // Borrowed, like the pointer below. Both lead back into the presenter that owns this shooter
    // and so live as long as it does.
    IFireArmAnimator* _animator = nullptr;
    FireWeaponPresenter* _coroutine = nullptr;
    bool _hasBusy = false;
    bool _firstShot = true;
    float _damage = 0;
    float _cooldown = 1;
};

// The attacker calls Shoot on each step with a target and OnDeactive on each step without one, so
// an implementation has to take both repeatedly at little cost.
class IFireWeapon {
public:
    virtual ~IFireWeapon() = default;
    virtual engine::Ref<engine::GameObject> AimPoint() const = 0;
    virtual const FirearmConfig& GetFirearmConfig() const = 0;
    virtual shell::WeaponType WeaponType() const = 0;
    virtual void OnDeactive() = 0;
    virtual void Shoot() = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual void Construct(shell::WeaponData& data, engine::Ref<engine::GameObject> container,
                           const std::vector<engine::Ref<engine::Collider>>& own,
                           shell::ISetupOwnCollidersIgnore& collidersIgnore) = 0;
};

class IFireWeaponUpgrade {
public:
    virtual ~IFireWeaponUpgrade() = default;
    virtual void UpgradeStats() = 0;
    // Declared in IFireWeapon as well; a class that derives from both answers the two with one
    // override.
    virtual shell::WeaponType WeaponType() const = 0;
};

/// One of the player's firearms.
class FireWeaponPresenter : public shell::CoroutineHost<Entity<shell::WeaponType>>,
                            public IFireWeapon,
                            public IFireWeaponUpgrade {
public:
    void Describe(engine::Fields& fields) override;

    engine::Ref<engine::GameObject> AimPoint() const override { return _shooter.ShootPoint(); }
    const FirearmConfig& GetFirearmConfig() const override { return *_config; }
    shell::WeaponType WeaponType() const override { return Type(); }
    // Ends the firing but leaves the gun visible, where Disable also switches its object off.
    void OnDeactive() override { _shooter.Stop(); }
    void Shoot() override { _shooter.Shoot(); }
    bool IsShooting() const { return _shooter.IsShooting(); }
    void Enable() override;
    void Disable() override;
    void Construct(shell::WeaponData& data, engine::Ref<engine::GameObject> container,
                   const std::vector<engine::Ref<engine::Collider>>& own,
                   shell::ISetupOwnCollidersIgnore& collidersIgnore) override;
    void UpgradeStats() override;
    void SetValues(float damage, float cooldown) {
        _damageValue = damage;
        _cooldownValue = cooldown;
    }
    float DamageValue() const { return _damageValue; }
    float CooldownValue() const { return _cooldownValue; }

private:
    Shooter _shooter;
    engine::Config<FirearmConfig> _config;
    FireArmAnimator _animator;
    // Switched on and off together with the weapon, as a separate object that the weapon's own
    // SetActive call doesn't name.
    engine::Ref<engine::GameObject> _bulletsContainer;
    engine::Config<WeaponUpgradeConfig> _upgradeConfig;
    shell::WeaponData* _data = nullptr;
    float _damageValue = 0;
    float _cooldownValue = 0;
};

}  // namespace tarvelo::grimhold
