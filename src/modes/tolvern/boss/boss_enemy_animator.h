/*
 * Declares the player of the boss's looping, attack, death and stun animations. The boss's other
 * parts ask it for a whole pose, and it spreads that over the skeletons. AnimationTrack and StunFX
 * are public because BossAttacker times the strike by the one and the stun by the other.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/routine.h"

namespace tarvelo::engine {
class Animator;
class Fields;
class ParticleSystem;
class TrackEntry;
}  // namespace tarvelo::engine

namespace tarvelo::shell {
class ICoroutine;
}

namespace tarvelo::tolvern {

class IBossEnemyHealth;

/// The boss's body and each of its heads, every one a skeleton of its own that plays along.
class BossEnemyAnimator : public engine::Tracked {
public:
    void Describe(engine::Fields& fields);
    void Construct(shell::ICoroutine& coroutine);
    // Called again whenever the next head takes over, so that the check after an attack looks at
    // the head now in front.
    void SetHealthComponent(const IBossEnemyHealth& health) { _health = &health; }
    void SetCoroutine(shell::ICoroutine& coroutine) { _coroutine = &coroutine; }

    void StartAnimation(engine::Animator& skeleton, const std::string& name, bool loop, float mix);
    void Walk();
    void Idle();
    void Attack();
    void OnDieCurrentHead(int headNumber);
    // onDone runs once the death animation has completed, just before the body's skeleton is
    // disabled.
    void OnDie(std::function<void()> onDone);
    void PlayStun();

    // Overwritten by each StartAnimation, so read it straight after the call whose end matters.
    engine::Ref<engine::TrackEntry> AnimationTrack;
    engine::Ref<engine::ParticleSystem> StunFX;

private:
    void PlayAll(const std::string& body, const std::string& head, bool loop);
    engine::Routine IdleAfterAttack();
    engine::Routine HeadDown(engine::Ref<engine::Animator> head, engine::Ref<engine::TrackEntry> entry);
    engine::Routine BodyDown(engine::Ref<engine::TrackEntry> entry, std::function<void()> onDone);

    engine::Ref<engine::Animator> _skeletonAnimation;
    engine::Ref<engine::Animator> _skeletonAnimationMainHead;
    engine::Ref<engine::Animator> _skeletonAnimationFirstHead;
    engine::Ref<engine::Animator> _skeletonAnimationSecondHead;
    engine::Ref<engine::Animator> _skeletonAnimationThirdHead;
    engine::Ref<engine::Animator> _skeletonAnimationFourthHead;
    // Slots are set to null and not erased, which keeps the later head numbers valid.
    std::vector<engine::Ref<engine::Animator>> _skeletonAnimations;  // by head number; emptied as each falls
    std::string _walk = "walk";
    std::string _idle = "idle";
    std::string _die = "die";
    std::string _attack = "attack";
    std::string _walkHead = "walkHead";
    std::string _idleHead = "idleHead";
    std::string _dieHead = "dieHead";
    std::string _attackHead = "attackHead";
    // While this is null, the boss doesn't go back to idle after an attack.
    const IBossEnemyHealth* _health = nullptr;
    shell::ICoroutine* _coroutine = nullptr;
};

}  // namespace tarvelo::tolvern
