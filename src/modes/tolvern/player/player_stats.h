/*
 * Pairs the configured values with the live ones: Stats keeps health and the death flag, and
 * PlayerStats adds fight speeds, protection after a revive and the link to the HUD and animator.
 * Construct must run before damage is taken, since it fills the health and the callback.
 */
#pragma once

#include <functional>

#include "engine/content/config.h"
#include "engine/core/ref.h"
#include "modes/tolvern/player/player_interfaces.h"

namespace tarvelo::engine {
class Fields;
}

namespace tarvelo::tolvern {

class ITolvernHUD;
class PlayerAnimator;

struct StatsConfig {
    float MaxHealth = 20;
    float Damage = 0;

    void Describe(engine::Fields& fields);
};

struct PlayerStatsConfig : StatsConfig {
    float ReloadSpeed = 0.5F;
    float TimeBetweenShots = 1;
    float RageStateMultiplier = 2;

    void Describe(engine::Fields& fields);
};

/// Health and death.
class Stats : public engine::Tracked, public IStatsDamage, public IHealthValue {
public:
    float Health() const override { return _health; }
    float MaxHealth() const override { return _maxHealth; }
    bool IsDead() const override { return _isDead; }

    virtual void Initialize() {}
    // Left to the derived class, which decides what dying means and has to set _isDead itself.
    virtual void TryDie() = 0;

protected:
    float _damage = 0;
    float _health = 0;
    float _maxHealth = 0;
    bool _isDead = false;
};

/// The figure's health, which a revive gives back by half, with a moment in which nothing hurts.
class PlayerStats : public Stats, public IFightStatsChanger {
public:
    void Describe(engine::Fields& fields);
    void Construct(ITolvernHUD& hUD, PlayerAnimator& animator, std::function<void()> onDie);

    void TakeDamage(float damage) override;
    void TryDie() override;
    void OnRevived();

    // Divides because ShootSpeed is the time between shots: 1 with a multiplier of 2 becomes 0.5.
    // Repeated calls pile up until SetDefaultFightStats, and the multiplier must be above zero.
    void IncreaseAttackSpeed(float multiplier) override { ShootSpeed /= multiplier; }
    void IncreaseReloadSpeed(float multiplier) override { ReloadSpeed /= multiplier; }
    void SetDefaultFightStats() override;

    bool IsInvulnerable() const { return _noDamage; }
    const PlayerStatsConfig& Config() const { return *_playerStatsConfig; }

    // Working copies of the config's values, so that rage can change them and the config keeps the
    // defaults. For both, smaller means faster.
    float ReloadSpeed = 0;
    float ShootSpeed = 0;

private:
    engine::Config<PlayerStatsConfig> _playerStatsConfig;
    float _invicibleDuration = 2;  // seconds of real time
    PlayerAnimator* _animator = nullptr;
    engine::Ref<ITolvernHUD> _hUD;
    // True from a revive until its delayed call runs. It is separate from _isDead, since the
    // figure is alive and can act meanwhile.
    bool _noDamage = false;
    std::function<void()> _onDieCallback;
};

}  // namespace tarvelo::tolvern
