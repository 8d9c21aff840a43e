/*
 * Keeps the pool of one head and turns its losses into reactions: the bar, the head's fall and the
 * boss's counterstrike. Damage flows from TakeDamage to Die, which tells the animator and then the
 * owner through _onHeadDie.
 */
#include "modes/tolvern/boss/boss_enemy_health.h"

#include "engine/content/fields.h"
#include "modes/tolvern/boss/boss_attacker.h"
#include "modes/tolvern/boss/boss_enemy_animator.h"

namespace tarvelo::tolvern {

using namespace engine;

namespace {

constexpr float Provoked = 0.5F;  // of the pool

}  // namespace

void BossEnemyHealth::Describe(Fields& fields) {
    fields.Required("bossHealthBar", _bossHealthBar);
    fields.Optional("name", _name);
    fields.Required("number", _number);
    fields.Optional("maxHealths", _maxHealths);
    fields.Optional("mainHead", _mainHead);
}

void BossEnemyHealth::Construct(Ref<Camera> camera, BossEnemyAnimator& animator, BossAttacker& attacker,
                                shell::ICoroutine& coroutine, std::function<void()> onHeadDie) {
    _animator = &animator;
    _attacker = &attacker;
    _onHeadDie = std::move(onHeadDie);
    _currentHealths = _maxHealths;
    _bossHealthBar.Construct(camera, coroutine);
}

void BossEnemyHealth::TakeDamage(float damage, bool stun) {
    if (IsDead()) return;
    if (damage > 0) {
        _currentHealths -= damage;
        if (_currentHealths <= 0) {
            Die();
            // Die has already let the owner put the next head in front, so the attacker now checks
            // a living head and can strike.
            if (!_mainHead && !stun) _attacker->StartAttack();
        }
    }
    // With a pool of 50 the limit is 25: at exactly 25 nothing happens, at 24 the boss strikes. A
    // stunning hit leaves _hasAttacked alone, so a later bullet can still provoke.
    if (_currentHealths < _maxHealths * Provoked && !_hasAttacked && !stun) {
        _attacker->StartAttack();
        _hasAttacked = true;
    }
    _bossHealthBar.OnValueChanged(_currentHealths, _maxHealths);
}

void BossEnemyHealth::Die() {
    _animator->OnDieCurrentHead(_number);
    // Zeroed before _onHeadDie, so the owner's callback already sees this head as dead, and the
    // overshoot is gone.
    _currentHealths = 0;
    _onHeadDie();
    _bossHealthBar.Disable();
}

}  // namespace tarvelo::tolvern
