/*
 * Ties the boss's parts together and passes damage to its heads. Construct wires the animator,
 * movement and attacker to the first head and starts the walk in. When a head falls, its callback
 * reaches OnHeadDead, which either points the three parts at the next head or ends the boss. The
 * presenter also serves as their coroutine host.
 */
#include "modes/tolvern/boss/boss_enemy_presenter.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "modes/tolvern/boss/boss_attacker.h"
#include "modes/tolvern/scene/composite_root_tolvern.h"
#include "modes/tolvern/throwables/base_objec_presenter.h"
#include "shell/effects/blink_handler.h"

namespace tarvelo::tolvern {

using namespace engine;

namespace {

constexpr int ThrowBackOdds = 3;  // one in so many

}  // namespace

void BossEnemyPresenter::Describe(Fields& fields) {
    BaseEnemyPresenter::Describe(fields);
    fields.Required("bossEnemyHealths", _bossEnemyHealths);
    fields.Required("collider", _collider);
    fields.Required("attacker", _attacker);
    fields.Required("animator", _animator);
    fields.Required("movement", _movement);
    fields.Required("blinkHandler", _blinkHandler);
    fields.Optional("deathFadeOutDuration", _deathFadeOutDuration);
}

void BossEnemyPresenter::Construct(CompositeRootTolvern& compositeRoot) {
    BaseEnemyPresenter::Construct(compositeRoot);
    for (BossEnemyHealth& head : _bossEnemyHealths) {
        head.Construct(compositeRoot.Camera(), _animator, *_attacker, *this, [this] { OnHeadDead(); });
    }
    // The parts keep pointers into this vector, so it mustn't grow or shrink from here on. With no
    // heads at all, at() throws.
    _currentHeadHealth = &_bossEnemyHealths.at(_headIndex);
    _attacker->Construct(_animator, _movement, *Player, *this);
    _attacker->SetHealthComponent(*_currentHeadHealth);
    _animator.SetCoroutine(*this);
    _animator.Walk();
    _animator.SetHealthComponent(*_currentHeadHealth);
    _movement.Construct(*Player, _animator, *this);
    _movement.SetHealthComponent(*_currentHeadHealth);
    // Last, because the walk needs the player, the animator, the coroutine host and the health set
    // above.
    _movement.StartMove();
}

void BossEnemyPresenter::TakeDamage(float damage, DamageType type) {
    if (_currentHeadHealth == nullptr || _currentHeadHealth->IsDead()) return;
    if (type == DamageType::Explosion) {
        for (BossEnemyHealth& head : _bossEnemyHealths) head.TakeDamage(damage, true);
        // Called after the heads have taken the blast, so the strike that follows the stun is
        // judged by the head then in front.
        _attacker->StartAttackOnStun();
    } else if (type == DamageType::Bullet) {
        _currentHeadHealth->TakeDamage(damage, false);
    }
}

void BossEnemyPresenter::OnHeadDead() {
    _headIndex += 1;
    // With five heads the indices run from 0 to 4, and the fifth fall brings the index to 5 and
    // ends the boss.
    if (_headIndex >= static_cast<int>(_bossEnemyHealths.size())) return OnDie();
    SetCurrentHead();
}

void BossEnemyPresenter::SetCurrentHead() {
    _currentHeadHealth = &_bossEnemyHealths[_headIndex];
    _animator.SetHealthComponent(*_currentHeadHealth);
    _movement.SetHealthComponent(*_currentHeadHealth);
    _attacker->SetHealthComponent(*_currentHeadHealth);
}

void BossEnemyPresenter::OnDie() {
    _isDead = true;
    _collider->SetEnabled(false);
    _movement.StopMove();
    _attacker->StopAttack();
    // StopAttack leaves a stun delay running when no strike is under way, and control still
    // returns to the head's TakeDamage, which may call StartAttack. Disarm makes Begin refuse
    // both.
    _attacker->Disarm();
    // The steps are chained: the death animation, then the fade, and then the object is switched
    // off.
    _animator.OnDie([this] { _blinkHandler->FadeOut(_deathFadeOutDuration, [this] { Object().SetActive(false); }); });
}

void BossEnemyPresenter::OnPlayerRevive() {
    if (_isDead) return;
    // A strike on its way in is called off with the walk.
    if (_movement.State() == BossMoveState::Close) _attacker->StopAttack();
    // Comes after the check above, because it changes the state from Close to Far.
    _movement.OnPlayerRevived();
}

void BossEnemyPresenter::OnTriggerEnter(Collider& other) {
    const Ref<BaseObjecPresenter> throwable = other.Object().GetComponent<BaseObjecPresenter>();
    // The random draw is made just for throwables; other colliders fail the first test.
    if (throwable && Random().Integer(0, ThrowBackOdds) == 0) throwable->ThrowBack();
}

}  // namespace tarvelo::tolvern
