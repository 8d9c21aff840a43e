#pragma once

#include "engine/core/routine.h"

namespace tarvelo::engine {
class Fields;
class GameObject;
}  // namespace tarvelo::engine

namespace tarvelo::shell {
class ICoroutine;
}

namespace tarvelo::sandbox {

class ToiletAnimator;
class ToiletFlipper;
class ToiletWeapon;
class TypeTrigger;

/// Turns a toilet on its target and fires its weapon, one attack at a time.
class ToiletAttacker {
public:
    /// The host of its routine is the presenter, and the other two are its fellow members.
    ToiletAttacker(shell::ICoroutine& coroutine, ToiletFlipper& flipper, ToiletAnimator& animation)
        : _coroutine(coroutine), _flipper(flipper), _animation(animation) {}

    void Describe(engine::Fields& fields);
    void Construct(engine::Ref<engine::GameObject> body, engine::Ref<ToiletWeapon> weapon);

    /// A dead one counts as none.
    void UpdateTarget(engine::Ref<TypeTrigger> target);

    /// Nothing without a target, or in mid-attack.
    void TryAttack();

    /// A hit makes it change sides only while its target is nearer than this.
    float MinAttackDistance() const { return _minAttackDistance; }
    float TotalAtackTime() const { return _attackTime + _prepareTime; }

private:
    engine::Routine Attack();

    float _attackTime = 1;  // seconds of game time
    float _prepareTime = 2.17F;
    float _minAttackDistance = 6;

    shell::ICoroutine& _coroutine;
    ToiletFlipper& _flipper;
    ToiletAnimator& _animation;
    engine::Ref<engine::GameObject> _body;
    engine::Ref<ToiletWeapon> _weapon;
    engine::Ref<TypeTrigger> _target;
    bool _isAttacking = false;
};

}  // namespace tarvelo::sandbox
