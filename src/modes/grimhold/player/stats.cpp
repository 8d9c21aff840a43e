/*
 * Applies hits, death, upgrades and revival to a unit's numbers and passes the health on to its
 * bar. TakeDamage is the shared path: subclasses steer it through IgnoresHit and BeforeDamage, and
 * TryDie tells the life state of a death. For the player, a hit starts a coroutine whose handle
 * doubles as the invincibility flag.
 */
#include "modes/grimhold/player/stats.h"

#include "modes/grimhold/enemies/enemy_movement.h"
#include "modes/grimhold/hud/bar.h"
#include "modes/grimhold/player/stats_config.h"
#include "shell/toolkit/coroutine_host.h"

namespace tarvelo::grimhold {

using namespace engine;

void Stats::Initialize(ILifeState* lifeState, IBar* healthsBar) {
    _lifeState = lifeState;
    _healthsBar = healthsBar;
    ShowHealth();
}

void Stats::TakeDamage(float damage, float throwPower) {
    // Zero or negative damage is dropped, so this cannot heal. A dead unit takes no more hits,
    // which keeps OnDead from firing twice for one death.
    if (damage <= 0 || !_isAlive || IgnoresHit()) return;
    BeforeDamage(throwPower);
    if (_lifeState) _lifeState->OnDamaged();
    _health -= damage;
    TryDie();
    ShowHealth();
}

void Stats::TryDie() {
    if (_health > 0) return;
    // Clamped so that the bar gets no negative value: 1 health minus 3 damage shows 0, not -2.
    _health = 0;
    _isAlive = false;
    if (_lifeState) _lifeState->OnDead();
}

void Stats::ShowHealth() const {
    if (_healthsBar) _healthsBar->OnValueChanged(_health, _maxHealth);
}

StatsHolder::StatsHolder(const StatsConfig& config) {
    _speed = config.MoveSpeed;
    _damage = config.GetDamage();
    _health = _maxHealth = config.Health;
}

EnemyStatsHolder::EnemyStatsHolder(const StatsConfig& config, IEnemyMovement& enemyMovement)
    : _enemyMovement(enemyMovement) {
    _speed = config.MoveSpeed;
    _damage = config.GetDamage();
    _health = _maxHealth = config.Health;
}

void EnemyStatsHolder::BeforeDamage(float throwPower) { _enemyMovement.SetThrowPower(throwPower); }

PlayerStatsHolder::PlayerStatsHolder(const StatsConfig& config, shell::ICoroutine& coroutine,
                                     const shell::PlayersShopValuesData& levels)
    : _coroutine(coroutine) {
    _speed = config.MoveSpeed + _speedScaleFactor * static_cast<float>(levels.SpeedLevel);
    _damage = config.GetDamage();
    _maxHealth = config.Health + _healthScaleFactor * static_cast<float>(levels.HealthLevel);
    _health = config.Health;
}

void PlayerStatsHolder::BeforeDamage(float /*throwPower*/) { _current = _coroutine.StartCoroutine(Invincibility()); }

Routine PlayerStatsHolder::Invincibility() {
    // The wait puts the clearing after BeforeDamage has stored the handle; cleared sooner, the
    // flag would be set again and stay.
    co_await Seconds(Delay);
    _current = nullptr;
}

void PlayerStatsHolder::IncreaseHealth() {
    _maxHealth += _healthScaleFactor;
    // An upgrade heals fully as well: 4 of 10 becomes 11 of 11.
    _health = _maxHealth;
    ShowHealth();
}

void PlayerStatsHolder::IncreaseSpeed() { _speed += _speedScaleFactor; }

void PlayerStatsHolder::RiseUp() {
    _isAlive = true;
    _health = _maxHealth;
    ShowHealth();
    if (_healthsBar) _healthsBar->OnRiseUp();
}

}  // namespace tarvelo::grimhold
