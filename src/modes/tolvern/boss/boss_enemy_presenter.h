#pragma once

#include <vector>

#include "modes/tolvern/boss/boss_enemy_animator.h"
#include "modes/tolvern/boss/boss_enemy_health.h"
#include "modes/tolvern/boss/boss_enemy_movement.h"
#include "modes/tolvern/enemies/base_enemy_presenter.h"

namespace tarvelo::engine {
class Collider;
}

namespace tarvelo::shell {
class BlinkHandler;
}

namespace tarvelo::tolvern {

class BossAttacker;

/// One body with several heads, which fall in turn. Bullets hurt the head in front, blasts all of them.
class BossEnemyPresenter : public BaseEnemyPresenter, public IDamagable {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(CompositeRootTolvern& compositeRoot) override;

    void TakeDamage(float damage, DamageType type) override;
    void OnPlayerDie() override {}
    void OnPlayerRevive() override;
    void OnHeadDead();
    void OnDie();

    const std::vector<BossEnemyHealth>& Heads() const { return _bossEnemyHealths; }
    int HeadIndex() const { return _headIndex; }
    const BossEnemyMovement& Movement() const { return _movement; }
    const BossAttacker& Attacker() const { return *_attacker; }

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void SetCurrentHead();

    std::vector<BossEnemyHealth> _bossEnemyHealths;  // in the order in which they fall, the main head last
    engine::Ref<engine::Collider> _collider;
    engine::Ref<BossAttacker> _attacker;
    BossEnemyAnimator _animator;
    BossEnemyMovement _movement;
    engine::Ref<shell::BlinkHandler> _blinkHandler;
    float _deathFadeOutDuration = 1;  // seconds
    BossEnemyHealth* _currentHeadHealth = nullptr;
    int _headIndex = 0;
};

}  // namespace tarvelo::tolvern
