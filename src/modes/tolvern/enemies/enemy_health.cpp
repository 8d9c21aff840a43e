/*
 * Takes damage off an enemy's health, redraws its bar and reports death through the callback given
 * to Construct.
 */
#include "modes/tolvern/enemies/enemy_health.h"

#include "engine/content/fields.h"

namespace tarvelo::tolvern {

using namespace engine;

void EnemyHealth::Describe(Fields& fields) {
    fields.Optional("maxHealths", _maxHealths);
    fields.Required("enemyHealthBar", _enemyHealthBar);
}

void EnemyHealth::Construct(Ref<Camera> camera, shell::ICoroutine& coroutine, std::function<void()> onDie) {
    _onDie = std::move(onDie);
    _currentHealths = _maxHealths;
    _enemyHealthBar.Construct(camera, coroutine);
}

void EnemyHealth::TakeDamage(float damage) {
    if (damage > 0) {
        _currentHealths -= damage;
        if (_currentHealths <= 0) Die();
    }
    _enemyHealthBar.OnValueChanged(_currentHealths, _maxHealths);
}

void EnemyHealth::Die() {
    // Comes before the callback, so that IsDead already holds there; a hit of 12 on 10 leaves 0,
    // not -2.
    _currentHealths = 0;
    _onDie();
    _enemyHealthBar.Disable();
}

}  // namespace tarvelo::tolvern
