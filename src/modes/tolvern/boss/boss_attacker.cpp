/*
 * Runs the boss's strike as one coroutine: walk in, wait for the walk to end, play the attack,
 * turn back and deal the damage. _current marks a running strike and _tween a stun whose strike is
 * still to come. Both ways in, StartAttack and the stun's delayed call, go through Begin, which
 * makes the final checks.
 */
#include "modes/tolvern/boss/boss_attacker.h"

#include "engine/animation/skeleton/track_entry.h"
#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/particles/particle_settings.h"
#include "engine/particles/particle_system.h"
#include "modes/tolvern/boss/boss_enemy_animator.h"
#include "modes/tolvern/boss/boss_enemy_health.h"
#include "modes/tolvern/boss/boss_enemy_movement.h"
#include "modes/tolvern/scene/interfaces.h"
#include "shell/toolkit/coroutine_host.h"

namespace tarvelo::tolvern {

using namespace engine;

void BossAttacker::Describe(Fields& fields) {
    fields.Optional("delayBetweenAttack", _delayBetweenAttack);
    fields.Optional("attackDuration", _attackDuration);
    fields.Optional("damage", _damage);
}

void BossAttacker::Construct(BossEnemyAnimator& animator, BossEnemyMovement& movement, IPlayer& player,
                             shell::ICoroutine& coroutine) {
    _animator = &animator;
    _movement = &movement;
    _player = &player;
    _coroutine = &coroutine;
}

void BossAttacker::StartAttack() {
    // During a stun the delayed call will start the strike, so a provocation in that time adds
    // nothing.
    if (_tween) return;
    Begin();
}

void BossAttacker::Begin() {
    // One strike at a time, and none from a boss that has fallen.
    if (_current || _isDisarmed || _health == nullptr || _health->IsDead()) return;
    _current = _coroutine->StartCoroutine(Attacking());
}

Routine BossAttacker::Attacking() {
    _movement->CloseToPlayer();
    co_await Until([this] { return !_movement->IsMoving(); });
    _animator->Attack();
    const Ref<TrackEntry> entry = _animator->AnimationTrack;
    if (entry) co_await entry->Completion();
    // The retreat starts before the blow lands, so the movement's state is already Far if the
    // damage leads to a revive, and OnPlayerRevived won't turn the boss round again.
    _movement->FarAwayToPlayer();
    _player->TakeDamage(_damage);
    _current = nullptr;
}

void BossAttacker::StartAttackOnStun() {
    _animator->PlayStun();
    const float duration = _animator->StunFX->Settings.Duration;
    // A second blast during a stun restarts the delay instead of queuing another strike.
    TweenFactory::Kill(_tween);
    _tween = Tweens().DelayedCall(duration, [this] {
        _tween = nullptr;
        if (_health != nullptr && !_health->IsDead()) Begin();
    });
}

void BossAttacker::StopAttack() {
    // With no strike running, a pending stun delay is left to run out, and Begin then decides.
    if (!_current) return;
    _coroutine->StopCoroutine(_current);
    _current = nullptr;
    TweenFactory::Kill(_tween);
    _tween = nullptr;
}

}  // namespace tarvelo::tolvern
