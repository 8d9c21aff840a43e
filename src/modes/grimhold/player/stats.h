/*
 * Models a unit's health, speed and damage, and how a hit travels through them. Stats holds the
 * numbers and runs one damage routine, which the subclasses here adjust through the IgnoresHit and
 * BeforeDamage hooks. Initialize connects an ILifeState, which hears of hits and deaths, and a
 * bar, which shows the health. The narrow interfaces let a caller read, hurt, upgrade or revive a
 * unit without getting at the rest.
 */
#pragma once

#include "engine/core/routine.h"
#include "shell/progress/grimhold_data.h"

namespace tarvelo::shell {
class ICoroutine;
}

namespace tarvelo::grimhold {

class IBar;
class IEnemyMovement;
struct StatsConfig;

/// What happens to a unit when it is hit and when it dies.
class ILifeState {
public:
    virtual ~ILifeState() = default;
    virtual void Disable() = 0;
    virtual void OnDamaged() = 0;
    virtual void OnDead() = 0;
};

class LifeState : public ILifeState {
public:
    bool IsDead() const { return _isDead; }
    // Empty bodies let a subclass override just the events it cares for, as PlayerLifeState does
    // with OnDamaged and OnDead.
    void OnDamaged() override {}
    void OnDead() override {}
    void Disable() override {}

protected:
    bool _isDead = false;
};

class IStatsValue {
public:
    virtual ~IStatsValue() = default;
    virtual float Speed() const = 0;
    virtual float Damage() const = 0;
    virtual float Health() const = 0;
    virtual float MaxHealth() const = 0;
    virtual bool IsAlive() const = 0;
};

class IStatsDamage {
public:
    virtual ~IStatsDamage() = default;
    virtual void TakeDamage(float damage, float throwPower) = 0;
};

class IStatsUpgrade {
public:
    virtual ~IStatsUpgrade() = default;
    virtual void IncreaseHealth() = 0;
    virtual void IncreaseSpeed() = 0;
};

class IPlayerStatsDamage {
public:
    virtual ~IPlayerStatsDamage() = default;
    virtual void RiseUp() = 0;
};

/// The health, speed and damage of a unit.
class Stats : public IStatsValue, public IStatsDamage {
public:
    float Speed() const override { return _speed; }
    float Damage() const override { return _damage; }
    float Health() const override { return _health; }
    float MaxHealth() const override { return _maxHealth; }
    bool IsAlive() const override { return _isAlive; }

    // Either pointer may be null, since every use is tested first. Before this call hits still
    // lower the health, but nobody is told.
    virtual void Initialize(ILifeState* lifeState, IBar* healthsBar);
    void TakeDamage(float damage, float throwPower) override;

protected:
    // Asked before a hit has any effect; true drops the hit whole, including BeforeDamage and
    // OnDamaged.
    virtual bool IgnoresHit() const { return false; }
    virtual void BeforeDamage(float /*throwPower*/) {}
    void TryDie();
    void ShowHealth() const;

    float _speed = 0;
    float _damage = 0;
    float _health = 0;
    float _maxHealth = 0;
    bool _isAlive = true;
    ILifeState* _lifeState = nullptr;
    IBar* _healthsBar = nullptr;
};

/// Allies and bosses.
class StatsHolder : public Stats {
public:
    explicit StatsHolder(const StatsConfig& config);
    void IncreaseDamage(float value) { _damage = value; }
};

/// An ordinary enemy, whom every hit also knocks back.
class EnemyStatsHolder : public Stats {
public:
    EnemyStatsHolder(const StatsConfig& config, IEnemyMovement& enemyMovement);

private:
    void BeforeDamage(float throwPower) override;

    IEnemyMovement& _enemyMovement;
};

/// The player: a second without harm after each hit, shop upgrades and revival.
class PlayerStatsHolder : public Stats, public IStatsUpgrade, public IPlayerStatsDamage {
public:
    static constexpr float Delay = 1.0F;

    PlayerStatsHolder(const StatsConfig& config, shell::ICoroutine& coroutine,
                      const shell::PlayersShopValuesData& levels);

    void IncreaseHealth() override;
    void IncreaseSpeed() override;
    void RiseUp() override;
    // The running coroutine is the flag: _current is set by a hit and emptied after Delay, so no
    // separate bool can drift from it.
    bool IsInvincible() const { return static_cast<bool>(_current); }

private:
    bool IgnoresHit() const override { return IsInvincible(); }
    void BeforeDamage(float throwPower) override;
    engine::Routine Invincibility();

    shell::ICoroutine& _coroutine;
    engine::Ref<engine::Coroutine> _current;
    // The step for one shop level or one IncreaseSpeed call: level 3 on a base of 6 gives 6 + 0.2
    // * 3 = 6.6.
    float _speedScaleFactor = 0.2F;
    float _healthScaleFactor = 1;
};

}  // namespace tarvelo::grimhold
