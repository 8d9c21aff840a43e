#pragma once

#include "modes/tolvern/enemies/base_enemy_presenter.h"
#include "modes/tolvern/enemies/enemy_animator.h"
#include "modes/tolvern/enemies/enemy_health.h"

namespace tarvelo::engine {
class Collider;
}

namespace tarvelo::shell {
class BlinkHandler;
}

namespace tarvelo::tolvern {

/// What every enemy but the boss shares: health, a blink at each hit and a fade at death, a way of coming on, and an
/// attacker that stops while the figure lies dead. What it does on arriving is its own.
template <class MovementType, class AttackerType>
class WalkingEnemyPresenter : public BaseEnemyPresenter, public IDamagable {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(CompositeRootTolvern& compositeRoot) override;

    void TakeDamage(float damage, DamageType type) override;
    void OnPlayerDie() override;
    void OnPlayerRevive() override;
    void AttackOnReachedPlayer();
    void AttackOnMyWay();

    const EnemyHealth& Health() const { return _health; }
    const MovementType& Movement() const { return _movement; }
    engine::Ref<AttackerType> Attacker() const { return _attacker; }

protected:
    /// Called by the movement once it has come as near as it goes.
    virtual void OnTargetReached() = 0;

private:
    void OnDie();

    EnemyHealth _health;
    EnemyAnimator _animator;
    MovementType _movement;
    engine::Ref<AttackerType> _attacker;
    engine::Ref<shell::BlinkHandler> _blinkHandler;
    engine::Ref<engine::Collider> _collider;
    float _deathFadeOutDuration = 1;  // seconds
};

}  // namespace tarvelo::tolvern
