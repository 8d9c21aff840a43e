/*
 * Runs an attack as a coroutine that turns the toilet, plays the clip, fires the weapon and holds
 * off the next attack until the time is up. UpdateTarget supplies the target TryAttack needs, and
 * Construct must come first.
 */
#include "sandbox/characters/toilets/toilet_attacker.h"

#include "engine/content/fields.h"
#include "sandbox/characters/ai/near_target_searcher.h"
#include "sandbox/characters/materials/type_trigger.h"
#include "sandbox/characters/toilets/toilet_animator.h"
#include "sandbox/characters/toilets/toilet_flipper.h"
#include "sandbox/characters/toilets/toilet_weapon.h"
#include "shell/toolkit/coroutine_host.h"

namespace tarvelo::sandbox {

using namespace engine;

void ToiletAttacker::Describe(Fields& fields) {
    fields.Optional("attackTime", _attackTime);
    fields.Optional("prepareTime", _prepareTime);
    fields.Optional("minAttackDistance", _minAttackDistance);
}

void ToiletAttacker::Construct(Ref<GameObject> body, Ref<ToiletWeapon> weapon) {
    _body = body;
    _weapon = weapon;
}

void ToiletAttacker::UpdateTarget(Ref<TypeTrigger> target) {
    _target = target;
    // A null target is kept without touching the animation; one that is no longer living is
    // dropped and sends the toilet to idle.
    if (!_target || IsOfLivingCharacter(_target)) return;
    _target = nullptr;
    _animation.TryPlayIdle();
}

void ToiletAttacker::TryAttack() {
    if (_target && !_isAttacking && Time().Scale() > 0) _coroutine.StartCoroutine(Attack());
}

Routine ToiletAttacker::Attack() {
    const Vec2 direction = _target->Object().Position() - _body->Position();
    // Game seconds become real ones: 1 second at a scale of 0.5 lasts 2. TryAttack lets only a
    // scale above zero through, which this division needs.
    const float realTime = _attackTime / Time().Scale();
    _isAttacking = true;
    _flipper.Flip(-direction);
    _animation.PlayAttack();
    _weapon->Shoot(realTime, direction);

    co_await RealSeconds(realTime);
    _isAttacking = false;
    _animation.TryPlayIdle();
}

}  // namespace tarvelo::sandbox
