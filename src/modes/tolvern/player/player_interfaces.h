/*
 * Narrow views of the figure's parts, which let the aim, the animator and others ask about health
 * or ammunition without knowing the classes behind them. PlayerStats answers for health, damage
 * and fight speeds, and Rage for its meter.
 */
#pragma once

namespace tarvelo::tolvern {

class IHealthValue {
public:
    virtual ~IHealthValue() = default;
    virtual float Health() const = 0;
    virtual float MaxHealth() const = 0;
    // Not the same as zero health: in PlayerStats the health reaches 0 first, and this turns true
    // only after the death callback has returned.
    virtual bool IsDead() const = 0;
};

class IStatsDamage {
public:
    virtual ~IStatsDamage() = default;
    virtual void TakeDamage(float damage) = 0;
};

class IFightStatsChanger {
public:
    virtual ~IFightStatsChanger() = default;
    virtual void IncreaseAttackSpeed(float multiplier) = 0;
    virtual void IncreaseReloadSpeed(float multiplier) = 0;
    // Undoes earlier increases together, since in PlayerStats they pile up: two by 2 turn 1 into
    // 0.25.
    virtual void SetDefaultFightStats() = 0;
};

class IRageValue {
public:
    virtual ~IRageValue() = default;
    virtual float MaxValue() const = 0;
    virtual float CurrentValue() const = 0;
};

class IPlayerAttacker {
public:
    virtual ~IPlayerAttacker() = default;
    virtual bool HasAmmo() const = 0;
    virtual bool HasMaxAmmo() const = 0;
    virtual bool IsReloading() const = 0;
    virtual void Attack() = 0;
    virtual void StopShoot() = 0;
};

/// Marks the aim, for the reloader.
class IPlayerAim {
public:
    virtual ~IPlayerAim() = default;
};

/// The row of rounds on the screen.
class IAmmoView {
public:
    virtual ~IAmmoView() = default;
    virtual void Construct(int maxValue) = 0;
    virtual void OnValueChanged(int value, int maxValue) = 0;
};

}  // namespace tarvelo::tolvern
