#pragma once

#include "modes/tolvern/enemies/base_enemy_presenter.h"
#include "modes/tolvern/enemies/enemy_animator.h"
#include "modes/tolvern/enemies/enemy_health.h"
#include "modes/tolvern/enemies/enemy_movement.h"

namespace tarvelo::engine {
class Collider;
}

namespace tarvelo::shell {
class BlinkHandler;
}

namespace tarvelo::tolvern {

class EnemyAttacker;

/// A walker or a flyer: it comes on until it is near the figure, and then strikes again and again.
class EnemyPresenter : public BaseEnemyPresenter, public IDamagable {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(CompositeRootTolvern& compositeRoot) override;

    void TakeDamage(float damage, DamageType type) override;
    void OnPlayerDie() override;
    void OnPlayerRevive() override;
    void AttackOnReachedPlayer();
    void AttackOnMyWay();

    const EnemyHealth& Health() const { return _health; }
    const EnemyMovement& Movement() const { return _movement; }
    engine::Ref<EnemyAttacker> Attacker() const { return _attacker; }

private:
    void OnDie();

    EnemyHealth _health;
    EnemyAnimator _animator;
    EnemyMovement _movement;
    engine::Ref<EnemyAttacker> _attacker;
    engine::Ref<shell::BlinkHandler> _blinkHandler;
    engine::Ref<engine::Collider> _collider;
    float _deathFadeOutDuration = 1;  // seconds
};

}  // namespace tarvelo::tolvern
