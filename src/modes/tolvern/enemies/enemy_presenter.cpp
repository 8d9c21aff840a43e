/*
 * Puts a walking enemy together and passes events between its parts. Reaching the player starts
 * the looped attack. Damage goes to the health, whose callback shuts everything down and leads
 * through the death clip and a fade to an inactive object. The player's death halts the enemy, and
 * a revival sets it walking again.
 */
#include "modes/tolvern/enemies/enemy_presenter.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "modes/tolvern/enemies/enemy_attacker.h"
#include "modes/tolvern/scene/composite_root_tolvern.h"
#include "shell/effects/blink_handler.h"

namespace tarvelo::tolvern {

using namespace engine;

void EnemyPresenter::Describe(Fields& fields) {
    BaseEnemyPresenter::Describe(fields);
    fields.Required("health", _health);
    fields.Required("animator", _animator);
    fields.Required("movement", _movement);
    fields.Required("attacker", _attacker);
    fields.Required("blinkHandler", _blinkHandler);
    fields.Required("collider", _collider);
    fields.Optional("deathFadeOutDuration", _deathFadeOutDuration);
}

void EnemyPresenter::Construct(CompositeRootTolvern& compositeRoot) {
    BaseEnemyPresenter::Construct(compositeRoot);
    _attacker->Construct(_animator, *Player, *this);
    // Has to precede the movement, whose routine gives up at once while health is still zero.
    _health.Construct(compositeRoot.Camera(), *this, [this] { OnDie(); });
    _animator.Construct(_health, *this);
    _movement.Construct(*Player, _health, _animator, *this, [this] { AttackOnReachedPlayer(); });
}

void EnemyPresenter::TakeDamage(float damage, DamageType /*type*/) {
    if (_isDead) return;
    _health.TakeDamage(damage);
    _blinkHandler->Blink();
    _movement.OnDamaged();
    // Set last, so the killing hit still blinks; later hits stop at the check above and cannot run
    // OnDie again.
    _isDead = _health.IsDead();
}

void EnemyPresenter::OnDie() {
    _collider->SetEnabled(false);
    _movement.StopMove();
    _attacker->StopAttack();
    _animator.OnDie([this] { _blinkHandler->FadeOut(_deathFadeOutDuration, [this] { Object().SetActive(false); }); });
}

void EnemyPresenter::OnPlayerDie() {
    if (_health.IsDead()) return;
    _animator.Idle();
    _movement.StopMove();
    _attacker->StopAttack();
}

void EnemyPresenter::OnPlayerRevive() {
    // An enemy that already stood near takes one step, arrives again and so resumes its attack.
    if (!_health.IsDead()) _movement.StartMove();
}

void EnemyPresenter::AttackOnReachedPlayer() { _attacker->StartLoopedAttack(); }
void EnemyPresenter::AttackOnMyWay() { _attacker->StartOnceAttack(); }

}  // namespace tarvelo::tolvern
