/*
 * Plays an enemy's clips and chains what follows them. Each start puts its track in
 * AnimationTrack, and the follow-up routines wait on that track through Cycle. So a clip has to be
 * started before its follow-up routine, or the wait would be for the clip before it.
 */
#include "modes/tolvern/enemies/enemy_animator.h"

#include "engine/animation/skeleton/animator.h"
#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "modes/tolvern/enemies/enemy_health.h"
#include "shell/toolkit/coroutine_host.h"

namespace tarvelo::tolvern {

using namespace engine;

namespace {

constexpr float Mix = 0.2F;    // seconds
constexpr float DropTime = 1;  // seconds for a flyer to come down

}  // namespace

void EnemyAnimator::Describe(Fields& fields) {
    fields.Required("skeletonAnimation", _skeletonAnimation);
    fields.Optional("walk", _walk);
    fields.Optional("idle", _idle);
    fields.Optional("die", _die);
    fields.Optional("attack", _attack);
    fields.Optional("air", _air);
}

void EnemyAnimator::Construct(const EnemyHealth& health, shell::ICoroutine& coroutine) {
    // Kept as pointers, so both must outlive the animator.
    _health = &health;
    _coroutine = &coroutine;
    Walk();
}

bool EnemyAnimator::IsAlive() const { return _health != nullptr && !_health->IsDead(); }

void EnemyAnimator::StartAnimation(const std::string& name, bool loop, float mix) {
    AnimationTrack = _skeletonAnimation->Play(name, {.Loop = loop, .Fade = mix});
}

// The wait is bound to the track current at the call, and a later clip does not move it. With no
// track yet it lasts one frame.
Wait EnemyAnimator::Cycle() const {
    const Ref<TrackEntry> entry = AnimationTrack;
    if (!entry) return NextFrame();
    return entry->Completion();
}

void EnemyAnimator::Walk() { StartAnimation(_walk, true, Mix); }
void EnemyAnimator::Idle() { StartAnimation(_idle, true, Mix); }

void EnemyAnimator::Attack() {
    StartAnimation(_attack, true, Mix);
    _coroutine->StartCoroutine(ThenPlay(_idle));
}

void EnemyAnimator::AttackAndWalk() {
    StartAnimation(_attack, true, Mix);
    _coroutine->StartCoroutine(ThenPlay(_walk));
}

// The name is taken by value because the routine runs on after its caller has returned.
Routine EnemyAnimator::ThenPlay(std::string name) {
    const Ref<TrackEntry> attack = AnimationTrack;
    co_await Cycle();
    // Another clip may have taken its place meanwhile.
    if (IsAlive() && AnimationTrack == attack) StartAnimation(name, true, Mix);
}

void EnemyAnimator::OnDie(std::function<void()> onDone) {
    if (_air) Tweens(this).LocalMoveY(_skeletonAnimation->Object(), 0, DropTime);
    StartAnimation(_die, false, Mix);
    // The callback waits for the death clip alone, not for a flyer's drop, which takes its own
    // second.
    _coroutine->StartCoroutine(AfterDeath(std::move(onDone)));
}

Routine EnemyAnimator::AfterDeath(std::function<void()> onDone) {
    co_await Cycle();
    onDone();
}

}  // namespace tarvelo::tolvern
