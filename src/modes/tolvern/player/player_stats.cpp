/*
 * Keeps the figure's health and fight speeds, both started from the config. A hit lowers the
 * health, may lead to death, and then reaches the HUD and the blink. A revive gives back part of
 * the health and blocks hits until a delayed call lifts the block.
 */
#include "modes/tolvern/player/player_stats.h"

#include "engine/animation/tweens.h"
#include "engine/content/content_library.h"
#include "engine/content/fields.h"
#include "modes/tolvern/player/player_animator.h"
#include "modes/tolvern/scene/interfaces.h"

namespace tarvelo::tolvern {

using namespace engine;

namespace {

constexpr float ReviveHealth = 0.5F;  // of the most

}  // namespace

void StatsConfig::Describe(Fields& fields) {
    fields.Optional("maxHealth", MaxHealth);
    fields.Optional("damage", Damage);
}

void PlayerStatsConfig::Describe(Fields& fields) {
    // This Describe hides the base one instead of overriding it, so without the call maxHealth and
    // damage would be left out.
    StatsConfig::Describe(fields);
    fields.Optional("reloadSpeed", ReloadSpeed);
    fields.Optional("timeBetweenShots", TimeBetweenShots);
    fields.Optional("rageStateMultiplier", RageStateMultiplier);
}

void PlayerStats::Describe(Fields& fields) {
    fields.Required("config", _playerStatsConfig);
    fields.Optional("invicibleDuration", _invicibleDuration);
}

void PlayerStats::Construct(ITolvernHUD& hUD, PlayerAnimator& animator, std::function<void()> onDie) {
    _hUD = hUD;
    _animator = &animator;
    _onDieCallback = std::move(onDie);
    _damage = _playerStatsConfig->Damage;
    _health = _maxHealth = _playerStatsConfig->MaxHealth;
    SetDefaultFightStats();
}

void PlayerStats::SetDefaultFightStats() {
    ReloadSpeed = _playerStatsConfig->ReloadSpeed;
    ShootSpeed = _playerStatsConfig->TimeBetweenShots;
}

void PlayerStats::TakeDamage(float damage) {
    // Leaves before the HUD and the blink, so a hit in the protected moment has no effect at all.
    if (_noDamage) return;
    // From 20 health, a hit of 25 gives -5, which is set to 0 before TryDie. A hit of zero or less
    // takes nothing but still reaches the HUD and the blink.
    if (damage > 0 && !_isDead) _health -= damage;
    if (_health <= 0) {
        _health = 0;
        TryDie();
    }
    _hUD->OnPlayerHealthChanged(_health, _maxHealth);
    _animator->OnDamaged();
}

void PlayerStats::TryDie() {
    if (_isDead) return;
    // The callback still finds the figure alive.
    _onDieCallback();
    // Follows the callback, so the death clip replaces whatever clip the callback started.
    _animator->PlayDeath();
    _isDead = true;
}

void PlayerStats::OnRevived() {
    _noDamage = true;
    // A maximum of 20 gives back 10.
    _health = _maxHealth * ReviveHealth;
    _hUD->OnPlayerHealthChanged(_health, _maxHealth);
    _isDead = false;
    Tweens(this).DelayedCall(_invicibleDuration, [this] {
        _noDamage = false;
        // No hit here: the blink marks the end of the protection.
        _animator->OnDamaged();
    });
}

}  // namespace tarvelo::tolvern
