/*
 * Declares a boss head's health and the narrow interface through which the attacker, animator and
 * movement ask whether the head in front is dead. They hold it by pointer, and the presenter swaps
 * that pointer when a head falls.
 */
#pragma once

#include <functional>
#include <string>

#include "modes/tolvern/enemies/boss_health_bar.h"

namespace tarvelo::tolvern {

class BossAttacker;
class BossEnemyAnimator;

class IBossEnemyHealth {
public:
    virtual ~IBossEnemyHealth() = default;
    virtual bool IsDead() const = 0;
};

/// One head of the boss, with a pool and a bar of its own. Falling below half provokes the boss once.
class BossEnemyHealth : public IBossEnemyHealth {
public:
    void Describe(engine::Fields& fields);
    void Construct(engine::Ref<engine::Camera> camera, BossEnemyAnimator& animator, BossAttacker& attacker,
                   shell::ICoroutine& coroutine, std::function<void()> onHeadDie);

    void TakeDamage(float damage, bool stun);
    void Die();
    bool IsDead() const override { return _currentHealths <= 0; }
    bool MainHead() const { return _mainHead; }
    float Health() const { return _currentHealths; }
    float MaxHealth() const { return _maxHealths; }
    float BarFill() const { return _bossHealthBar.Fill(); }

private:
    BossHealthBar _bossHealthBar;
    std::string _name;
    // Passed to OnDieCurrentHead, where it picks the skeleton that falls.
    int _number = 0;
    float _maxHealths = 50;
    bool _mainHead = false;
    BossEnemyAnimator* _animator = nullptr;
    BossAttacker* _attacker = nullptr;
    std::function<void()> _onHeadDie;
    // Zero until Construct fills it from _maxHealths, so a head that isn't constructed yet counts
    // as dead.
    float _currentHealths = 0;
    bool _hasAttacked = false;
};

}  // namespace tarvelo::tolvern
