/*
 * Plays the boss's animations on the body and head skeletons together and runs the steps that
 * follow when one ends. StartAnimation records the newest track in AnimationTrack, and the
 * coroutines wait on a copy of that reference, so a later animation doesn't change what they wait
 * for. Attack falls back to idle, while a fallen head or body has its skeleton disabled. The
 * coroutine host must be set before Attack or either death method is called.
 */
#include "modes/tolvern/boss/boss_enemy_animator.h"

#include "engine/animation/skeleton/animator.h"
#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "modes/tolvern/boss/boss_enemy_health.h"
#include "shell/toolkit/coroutine_host.h"

namespace tarvelo::tolvern {

using namespace engine;

namespace {

constexpr float Mix = 0.2F;  // seconds

}  // namespace

void BossEnemyAnimator::Describe(Fields& fields) {
    fields.Required("skeletonAnimation", _skeletonAnimation);
    fields.Required("skeletonAnimationMainHead", _skeletonAnimationMainHead);
    fields.Required("skeletonAnimationFirstHead", _skeletonAnimationFirstHead);
    fields.Required("skeletonAnimationSecondHead", _skeletonAnimationSecondHead);
    fields.Required("skeletonAnimationThirdHead", _skeletonAnimationThirdHead);
    fields.Required("skeletonAnimationFourthHead", _skeletonAnimationFourthHead);
    fields.Required("skeletonAnimations", _skeletonAnimations);
    fields.Optional("walk", _walk);
    fields.Optional("idle", _idle);
    fields.Optional("die", _die);
    fields.Optional("attack", _attack);
    fields.Optional("walkHead", _walkHead);
    fields.Optional("idleHead", _idleHead);
    fields.Optional("dieHead", _dieHead);
    fields.Optional("attackHead", _attackHead);
    fields.Required("stunFX", StunFX);
}

void BossEnemyAnimator::Construct(shell::ICoroutine& coroutine) {
    _coroutine = &coroutine;
    Walk();
}

void BossEnemyAnimator::StartAnimation(Animator& skeleton, const std::string& name, bool loop, float mix) {
    AnimationTrack = skeleton.Play(name, {.Loop = loop, .Fade = mix});
}

void BossEnemyAnimator::PlayAll(const std::string& body, const std::string& head, bool loop) {
    StartAnimation(*_skeletonAnimation, body, loop, Mix);
    // The body goes first, so AnimationTrack ends up as the track of the last head still in the
    // list, or the body's when no head is left. That is the track an attack is timed by.
    for (const Ref<Animator>& skeleton : _skeletonAnimations) {
        if (skeleton) StartAnimation(*skeleton, head, loop, Mix);
    }
}

void BossEnemyAnimator::Walk() { PlayAll(_walk, _walkHead, true); }
void BossEnemyAnimator::Idle() { PlayAll(_idle, _idleHead, true); }

void BossEnemyAnimator::Attack() {
    PlayAll(_attack, _attackHead, false);
    _coroutine->StartCoroutine(IdleAfterAttack());
}

Routine BossEnemyAnimator::IdleAfterAttack() {
    const Ref<TrackEntry> entry = AnimationTrack;
    if (entry) co_await entry->Completion();
    // The health is checked after the wait, since the head in front may have died during the
    // attack, and idling would then cover its death animation.
    if (_health != nullptr && !_health->IsDead()) Idle();
}

void BossEnemyAnimator::OnDieCurrentHead(int headNumber) {
    const std::vector<Ref<Animator>> heads{_skeletonAnimationFirstHead, _skeletonAnimationSecondHead,
                                           _skeletonAnimationThirdHead, _skeletonAnimationFourthHead};
    // Numbers 0 to 3 pick the four side heads, and any other number, such as 4 or -1, means the
    // main head.
    const Ref<Animator> head =
        headNumber >= 0 && headNumber < static_cast<int>(heads.size()) ? heads[headNumber] : _skeletonAnimationMainHead;
    // Clearing the slot makes PlayAll pass this head over, so a later walk or idle can't raise it
    // again. The list comes from the content and may differ in length from the four heads above,
    // hence its own bounds check.
    if (headNumber >= 0 && headNumber < static_cast<int>(_skeletonAnimations.size())) {
        _skeletonAnimations[headNumber] = nullptr;
    }
    StartAnimation(*head, _dieHead, false, Mix);
    _coroutine->StartCoroutine(HeadDown(head, AnimationTrack));
}

Routine BossEnemyAnimator::HeadDown(Ref<Animator> head, Ref<TrackEntry> entry) {
    if (entry) co_await entry->Completion();
    // It stays as it fell.
    if (head) head->SetEnabled(false);
}

void BossEnemyAnimator::OnDie(std::function<void()> onDone) {
    StartAnimation(*_skeletonAnimation, _die, false, Mix);
    StartAnimation(*_skeletonAnimationMainHead, _dieHead, false, Mix);
    // The main head was started last, so BodyDown waits for its track and not for the body's.
    _coroutine->StartCoroutine(BodyDown(AnimationTrack, std::move(onDone)));
}

// The parameters are taken by value because the coroutine outlives the call that started it.
Routine BossEnemyAnimator::BodyDown(Ref<TrackEntry> entry, std::function<void()> onDone) {
    if (entry) co_await entry->Completion();
    onDone();
    _skeletonAnimation->SetEnabled(false);
}

void BossEnemyAnimator::PlayStun() { StunFX->Play(); }

}  // namespace tarvelo::tolvern
