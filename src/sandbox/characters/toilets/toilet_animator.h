#pragma once

#include <string>

#include "engine/core/ref.h"

namespace tarvelo::engine {
class Animator;
class Fields;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

enum class AnimationStates { Walk, Attack, Death, Idle };

struct AnimationNames {
    std::string IdleAnimation;
    std::string WalkAnimation;
    std::string AttackAnimation;
    std::string DeathAnimation;

    void Describe(engine::Fields& fields);
};

/// Plays a toilet's clips. Asking for the one that is playing does not restart it, and death is final.
class ToiletAnimator {
public:
    void Describe(engine::Fields& fields);
    void Construct(engine::Ref<engine::Animator> skeletonAnimation) { _skeletonAnimation = skeletonAnimation; }

    void TryPlayWalk();
    void PlayAttack() { Play(AnimationStates::Attack, _animationNames.AttackAnimation); }
    void TryPlayIdle() { Play(AnimationStates::Idle, _animationNames.IdleAnimation); }
    void TryPlayDeath() { Play(AnimationStates::Death, _animationNames.DeathAnimation); }

private:
    void Play(AnimationStates state, const std::string& clip);

    AnimationNames _animationNames;

    engine::Ref<engine::Animator> _skeletonAnimation;
    AnimationStates _state = AnimationStates::Walk;  // the rig starts on that clip
};

}  // namespace tarvelo::sandbox
