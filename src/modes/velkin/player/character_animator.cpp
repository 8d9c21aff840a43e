/*
 * Turns requests such as run, jump or reload into clips on one skeleton animator, each started
 * through StartAnimation, which keeps the newest track entry. That entry is shared: speed changes
 * apply to it and the timed routines wait on it. Construct must come before any play call, since
 * it supplies the animator and the coroutine host. The movement state is kept beside the clips and
 * is read elsewhere, for instance to decide whether footstep dust may go on.
 */
#include "modes/velkin/player/character_animator.h"

#include "engine/animation/skeleton/animator.h"
#include "engine/animation/skeleton/track_entry.h"
#include "engine/content/fields.h"
#include "modes/velkin/player/flipper.h"
#include "modes/velkin/weapons/player_weapon.h"
#include "shell/toolkit/coroutine_host.h"

namespace tarvelo::velkin {

using namespace engine;

void CharacterAnimator::Describe(Fields& fields) {
    fields.Optional("idleAnimationName", _idleAnimationName);
    fields.Optional("runAnimationName", _runAnimationName);
    fields.Optional("jumpAnimationName", _jumpAnimationName);
    fields.Optional("deathAnimationName", _deathAnimationName);
    fields.Optional("shootAnimationName", _shootAnimationName);
    fields.Optional("hitAnimationName", _hitAnimationName);
    fields.Optional("aimAnimationName", _aimAnimationName);
    fields.Optional("getParasiteAnimationName", _getParasiteAnimationName);
    fields.Optional("reloadAnimationName", _reloadAnimationName);
    fields.Optional("animationsList", _animationsList);
    fields.Optional("bossFlipDelay", _bossFlipDelay);
    fields.Optional("delayAfterFlip", _delayAfterFlip);
}

void CharacterAnimator::Construct(const AnimatorComponets& componets, std::function<void()> onSequenceComplete) {
    _skeletonAnimation = componets.SkeletonAnimation;
    _coroutine = componets.Coroutine;
    _clipGrabPoint = componets.ClipGrabPoint;
    _weapon = componets.PlayerWeapon;
    _onSequenceComplete = std::move(onSequenceComplete);
}

// Replaces the current track entry, so a later speed change reaches the new clip and not the one
// fading out.
void CharacterAnimator::StartAnimation(const std::string& name, bool loop) {
    _animationTrack = _skeletonAnimation->Play(name, {.Loop = loop, .Fade = Mix});
}

// Any name other than the run clip's counts as parkour, the idle clip's included, and that stops
// new dust from being chained.
void CharacterAnimator::PlayAnimationByName(const std::string& name, bool loop) {
    _state = name == _runAnimationName ? MovementAnimationState::Running : MovementAnimationState::Parkour;
    StartAnimation(name, loop);
}

void CharacterAnimator::ChangeAnimationTimeScale(float time) {
    // Before the first clip there is no entry, and the change is dropped rather than kept for
    // later.
    if (_animationTrack) _animationTrack->SetSpeed(time);
}

void CharacterAnimator::PlayRun() {
    _state = MovementAnimationState::Running;
    StartAnimation(_runAnimationName, true);
}

void CharacterAnimator::PlayIdle() {
    _state = MovementAnimationState::Idle;
    StartAnimation(_idleAnimationName, true);
}

// These one-shot clips leave the state alone, so a jump begun while running still counts as
// running.
void CharacterAnimator::PlayJump() { StartAnimation(_jumpAnimationName, false); }
void CharacterAnimator::PlayDeath() { StartAnimation(_deathAnimationName, false); }
void CharacterAnimator::PlayShoot() { StartAnimation(_shootAnimationName, false); }
void CharacterAnimator::PlayHit() { StartAnimation(_hitAnimationName, false); }

void CharacterAnimator::PlayReload() { _coroutine->StartCoroutine(PlayReloadRoutine()); }

void CharacterAnimator::PlayGetParasite(std::function<void()> callback) {
    _coroutine->StartCoroutine(ParasiteAnimationRoutine(std::move(callback)));
}

void CharacterAnimator::PlayFinishAnimationsSequence(IFlipper& flipper) {
    _coroutine->StartCoroutine(StartSequence(&flipper));
}

Wait CharacterAnimator::Completion() const {
    // The entry is copied into the condition, so the wait follows the clip playing now even if
    // another one starts meanwhile. A null entry counts as finished.
    const Ref<TrackEntry> entry = _animationTrack;
    return Until([entry] { return !entry || entry->HasCompleted(); });
}

Routine CharacterAnimator::PlayReloadRoutine() {
    // Reloading counts as running, so footstep dust can continue through it.
    _state = MovementAnimationState::Running;
    StartAnimation(_reloadAnimationName, true);
    if (_weapon) _weapon->OnReload();
    co_await Completion();
    StartAnimation(_runAnimationName, true);
}

Routine CharacterAnimator::ParasiteAnimationRoutine(std::function<void()> callback) {
    StartAnimation(_getParasiteAnimationName, true);
    co_await Completion();
    if (callback) callback();
}

Routine CharacterAnimator::StartSequence(IFlipper* flipper) {
    const auto count = static_cast<int>(_animationsList.size());
    for (int i = 0; i < count; ++i) {
        StartAnimation(_animationsList[static_cast<std::size_t>(i)], i == count - 1);
        // The third clip holds until AllowContinuation is called; the flag is not cleared
        // afterwards, so a call made earlier lets it through at once.
        if (i == 2) {
            co_await Until([this] { return _continueSequence; });
            co_await RealSeconds(_bossFlipDelay);
        } else if (i == 3) {
            // The fourth clip turns the figure about: a look direction of (1, 0) becomes (-1, 0).
            flipper->Flip(-flipper->LookDirection());
            co_await RealSeconds(_delayAfterFlip);
        } else {
            co_await Completion();
        }
    }
    // Reached after the last clip's wait, or straight away when the list is empty.
    if (_onSequenceComplete) _onSequenceComplete();
}

}  // namespace tarvelo::velkin
