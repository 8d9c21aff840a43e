/*
 * Runs an enemy's strikes as routines on its coroutine host. Each attacker starts clips through
 * the shared animator, waits for them with Cycle and then hurts the player directly. The handle of
 * the latest routine is kept so that StopAttack can break it off, and a blow not yet dealt is then
 * lost. Construct has to come before any start.
 */
#include "modes/tolvern/enemies/enemy_attacker.h"

#include "engine/animation/skeleton/animator.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "modes/tolvern/enemies/enemy_animator.h"
#include "modes/tolvern/scene/interfaces.h"
#include "shell/toolkit/coroutine_host.h"

namespace tarvelo::tolvern {

using namespace engine;

namespace {

constexpr float FirstDelay = 0.3F;  // seconds after arriving

}  // namespace

void EnemyAttacker::Construct(EnemyAnimator& animator, IPlayer& player, shell::ICoroutine& coroutine) {
    Animator = &animator;
    Player = &player;
    Coroutine = &coroutine;
}

void RegularAttack::Describe(Fields& fields) {
    fields.Optional("damage", _damage);
    fields.Optional("delayBetweenAttack", _delayBetweenAttack);
}

// Only the newest routine is held, so a running attack should be stopped before another is
// started.
void RegularAttack::StartLoopedAttack() { _current = Coroutine->StartCoroutine(Looped()); }
void RegularAttack::StartOnceAttack() { _current = Coroutine->StartCoroutine(Once()); }

void RegularAttack::StopAttack() {
    if (_current) Coroutine->StopCoroutine(_current);
    _current = nullptr;
}

Routine RegularAttack::Looped() {
    co_await Seconds(FirstDelay);
    while (!Player->IsDead()) {
        Animator->Attack();
        // Attack has just set the track, so this waits for the attack clip and the blow lands at
        // its end. With the defaults, blows come one clip and 2 seconds apart.
        co_await Animator->Cycle();
        Player->TakeDamage(_damage);
        co_await Seconds(_delayBetweenAttack);
    }
}

Routine RegularAttack::Once() {
    // Waits out the clip already playing; the attack clip starts after the blow.
    co_await Animator->Cycle();
    Player->TakeDamage(_damage);
    Animator->AttackAndWalk();
}

void AirLaserAttack::Describe(Fields& fields) {
    fields.Required("laser", _laser);
    fields.Optional("delayBetweenAttack", _delayBetweenAttack);
    fields.Optional("damage", _damage);
    fields.Optional("attackDuration", _attackDuration);
    fields.Optional("laserBoneName", _laserBoneName);
}

void AirLaserAttack::Construct(EnemyAnimator& animator, IPlayer& player, shell::ICoroutine& coroutine) {
    EnemyAttacker::Construct(animator, player, coroutine);
    ShowLaser(false);
    // The bone may be missing, and then nothing is scaled.
    if (const Ref<GameObject> bone = animator.SkeletonAnimation()->FindBone(_laserBoneName)) {
        bone->SetLocalScale({0, 0});
    }
}

void AirLaserAttack::ShowLaser(bool isShown) const { _laser->SetActive(isShown); }
bool AirLaserAttack::IsLaserOn() const { return _laser->IsActiveSelf(); }

void AirLaserAttack::StartLoopedAttack() { _current = Coroutine->StartCoroutine(Looped()); }
void AirLaserAttack::StartOnceAttack() { _current = Coroutine->StartCoroutine(Once()); }

void AirLaserAttack::StopAttack() {
    if (!_current) return;
    Coroutine->StopCoroutine(_current);
    _current = nullptr;
    // A routine stopped in mid-burst never gets to the hiding at the end of Burst.
    ShowLaser(false);
}

Routine AirLaserAttack::Burst() {
    ShowLaser(true);
    // With 3 passes the clip plays three times, and the damage falls once, after the last.
    for (int i = 0; i < _attackDuration; ++i) {
        Animator->Attack();
        co_await Animator->Cycle();
    }
    ShowLaser(false);
    Player->TakeDamage(_damage);
}

Routine AirLaserAttack::Looped() {
    co_await Seconds(FirstDelay);
    while (!Player->IsDead()) {
        co_await Burst();
        co_await Seconds(_delayBetweenAttack);
    }
}

Routine AirLaserAttack::Once() {
    co_await Burst();
    Animator->AttackAndWalk();
}

}  // namespace tarvelo::tolvern
