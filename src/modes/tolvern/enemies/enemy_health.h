/*
 * Holds an enemy's health between its maximum and zero, with a bar to show it and a callback for
 * death.
 */
#pragma once

#include <functional>

#include "modes/tolvern/enemies/boss_health_bar.h"

namespace tarvelo::tolvern {

/// An enemy's health and its bar.
class EnemyHealth {
public:
    void Describe(engine::Fields& fields);
    void Construct(engine::Ref<engine::Camera> camera, shell::ICoroutine& coroutine, std::function<void()> onDie);

    void TakeDamage(float damage);
    void Die();
    bool IsDead() const { return _currentHealths <= 0; }
    float Health() const { return _currentHealths; }
    float MaxHealth() const { return _maxHealths; }

private:
    float _maxHealths = 10;
    BossHealthBar _enemyHealthBar;
    std::function<void()> _onDie;
    // Zero until Construct fills it, so IsDead is true before then.
    float _currentHealths = 0;
};

}  // namespace tarvelo::tolvern
