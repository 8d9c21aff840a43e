/*
 * Holds the behaviour shared by walking enemies, as a template over the kinds of movement and
 * attacker. Construct wires the parts to one another, with this presenter as the host of their
 * routines, and the movement sets off as its last step. From there callbacks drive it: arrival
 * goes to the derived class, which picks the attack, and zero health goes to OnDie. The player's
 * death and revival stop and restart the same parts.
 */
#include "modes/tolvern/enemies/walking_enemy_presenter.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "modes/tolvern/enemies/enemy_attacker.h"
#include "modes/tolvern/enemies/enemy_movement.h"
#include "modes/tolvern/enemies/mutant_enemy_presenter.h"
#include "modes/tolvern/scene/composite_root_tolvern.h"
#include "shell/effects/blink_handler.h"

namespace tarvelo::tolvern {

using namespace engine;

template <class MovementType, class AttackerType>
void WalkingEnemyPresenter<MovementType, AttackerType>::Describe(Fields& fields) {
    BaseEnemyPresenter::Describe(fields);
    fields.Required("health", _health);
    fields.Required("animator", _animator);
    fields.Required("movement", _movement);
    fields.Required("attacker", _attacker);
    fields.Required("blinkHandler", _blinkHandler);
    fields.Required("collider", _collider);
    fields.Optional("deathFadeOutDuration", _deathFadeOutDuration);
}

template <class MovementType, class AttackerType>
void WalkingEnemyPresenter<MovementType, AttackerType>::Construct(CompositeRootTolvern& compositeRoot) {
    BaseEnemyPresenter::Construct(compositeRoot);
    // The attacker comes before the movement, which may arrive during its own Construct and start
    // an attack.
    _attacker->Construct(_animator, *Player, *this);
    _health.Construct(compositeRoot.Camera(), *this, [this] { OnDie(); });
    _animator.Construct(_health, *this);
    // OnTargetReached is virtual, so Construct must run on a finished object, not from a
    // constructor.
    _movement.Construct(*Player, _health, _animator, *this, [this] { OnTargetReached(); });
}

template <class MovementType, class AttackerType>
void WalkingEnemyPresenter<MovementType, AttackerType>::TakeDamage(float damage, DamageType /*type*/) {
    if (_isDead) return;
    // A killing hit runs OnDie inside this call, before _isDead is set.
    _health.TakeDamage(damage);
    _blinkHandler->Blink();
    _movement.OnDamaged();
    _isDead = _health.IsDead();
}

template <class MovementType, class AttackerType>
void WalkingEnemyPresenter<MovementType, AttackerType>::OnDie() {
    _collider->SetEnabled(false);
    // Movement and attack end before the death clip starts, so neither can put another clip over
    // it.
    _movement.StopMove();
    _attacker->StopAttack();
    _animator.OnDie([this] { _blinkHandler->FadeOut(_deathFadeOutDuration, [this] { Object().SetActive(false); }); });
}

template <class MovementType, class AttackerType>
void WalkingEnemyPresenter<MovementType, AttackerType>::OnPlayerDie() {
    // Asks the health, which is zero as soon as OnDie runs, while _isDead follows later.
    if (_health.IsDead()) return;
    // Changing the clip also cancels the walk or idle that a running attack has lined up, since
    // the animator finds another track in place.
    _animator.Idle();
    _movement.StopMove();
    _attacker->StopAttack();
}

template <class MovementType, class AttackerType>
void WalkingEnemyPresenter<MovementType, AttackerType>::OnPlayerRevive() {
    if (!_health.IsDead()) _movement.StartMove();
}

template <class MovementType, class AttackerType>
void WalkingEnemyPresenter<MovementType, AttackerType>::AttackOnReachedPlayer() {
    _attacker->StartLoopedAttack();
}

template <class MovementType, class AttackerType>
void WalkingEnemyPresenter<MovementType, AttackerType>::AttackOnMyWay() {
    _attacker->StartOnceAttack();
}

// The template bodies are in this source file, so each pair of movement and attacker needs its
// line here, or its presenter will not link.
template class WalkingEnemyPresenter<EnemyMovement, EnemyAttacker>;
template class WalkingEnemyPresenter<MutantEnemyMovement, MutantAttack>;

}  // namespace tarvelo::tolvern
