#pragma once

#include "engine/core/component.h"

namespace tarvelo::engine {
class Tween;
}

namespace tarvelo::shell {
class ICoroutine;
}

namespace tarvelo::tolvern {

class BossEnemyAnimator;
class BossEnemyMovement;
class IBossEnemyHealth;
class IPlayer;

/// The boss's strike: up to the figure, one blow, and back. Only one runs at a time.
class BossAttacker : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(BossEnemyAnimator& animator, BossEnemyMovement& movement, IPlayer& player,
                   shell::ICoroutine& coroutine);
    void SetHealthComponent(const IBossEnemyHealth& health) { _health = &health; }

    void StartAttack();
    /// After the stun effect has played, in real time.
    void StartAttackOnStun();
    void StopAttack();
    /// The boss is dead: nothing starts any more.
    void Disarm() { _isDisarmed = true; }

    bool IsAttacking() const { return static_cast<bool>(_current); }
    bool IsStunned() const { return static_cast<bool>(_tween); }

private:
    void Begin();
    engine::Routine Attacking();

    float _delayBetweenAttack = 2;
    int _attackDuration = 3;
    float _damage = 2;
    BossEnemyAnimator* _animator = nullptr;
    BossEnemyMovement* _movement = nullptr;
    engine::Ref<engine::Coroutine> _current;
    const IBossEnemyHealth* _health = nullptr;
    shell::ICoroutine* _coroutine = nullptr;
    IPlayer* _player = nullptr;
    engine::Ref<engine::Tween> _tween;
    bool _isDisarmed = false;
};

}  // namespace tarvelo::tolvern
