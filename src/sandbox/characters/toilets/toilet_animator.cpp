/*
 * Puts a toilet's walk, idle, attack and death clips on one track of a skeleton animator. Requests
 * pass through Play, which remembers the last state it accepted and fades the new clip in.
 * Construct has to hand over the animator before the first request.
 */
#include "sandbox/characters/toilets/toilet_animator.h"

#include "engine/animation/skeleton/animator.h"
#include "engine/content/fields.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr int BasicTrackIndex = 0;
constexpr float MixDuration = 0.2F;

}  // namespace

void AnimationNames::Describe(Fields& fields) {
    fields.Required("idleAnimation", IdleAnimation);
    fields.Required("walkAnimation", WalkAnimation);
    fields.Required("attackAnimation", AttackAnimation);
    fields.Required("deathAnimation", DeathAnimation);
}

void ToiletAnimator::Describe(Fields& fields) { fields.Required("animationNames", _animationNames); }

void ToiletAnimator::TryPlayWalk() {
    Play(AnimationStates::Walk, _animationNames.WalkAnimation);
    // Slow motion counts twice for a toilet's pace, and the feet keep to it.
    _skeletonAnimation->Current(BasicTrackIndex)->SetSpeed(Time().Scale());
}

void ToiletAnimator::Play(AnimationStates state, const std::string& clip) {
    // Since _state starts as Walk, a first request for Walk starts no clip and leaves the one on
    // the rig running.
    if (_state == state || _state == AnimationStates::Death) return;
    _state = state;
    _skeletonAnimation->Play(clip,
                             {.Track = BasicTrackIndex, .Loop = state != AnimationStates::Death, .Fade = MixDuration});
}

}  // namespace tarvelo::sandbox
