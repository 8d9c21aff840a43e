#pragma once

#include <functional>
#include <string>

#include "engine/core/routine.h"

namespace tarvelo::engine {
class Animator;
class Fields;
class TrackEntry;
}  // namespace tarvelo::engine

namespace tarvelo::shell {
class ICoroutine;
}

namespace tarvelo::tolvern {

class EnemyHealth;

/// An enemy's clips. A flyer drops to the ground as it dies.
class EnemyAnimator : public engine::Tracked {
public:
    void Describe(engine::Fields& fields);
    void Construct(const EnemyHealth& health, shell::ICoroutine& coroutine);

    void StartAnimation(const std::string& name, bool loop, float mix);
    void Walk();
    void Idle();
    /// One pass of the attack, then standing.
    void Attack();
    /// One pass of the attack, then walking on.
    void AttackAndWalk();
    void OnDie(std::function<void()> onDone);

    /// For a routine: until the clip that was started last has been played once.
    engine::Wait Cycle() const;

    engine::Ref<engine::Animator> SkeletonAnimation() const { return _skeletonAnimation; }
    engine::Ref<engine::TrackEntry> AnimationTrack;

private:
    engine::Routine ThenPlay(std::string name);
    engine::Routine AfterDeath(std::function<void()> onDone);
    bool IsAlive() const;

    engine::Ref<engine::Animator> _skeletonAnimation;
    std::string _walk = "walk";
    std::string _idle = "idle";
    std::string _die = "die";
    std::string _attack = "attack";
    bool _air = false;
    const EnemyHealth* _health = nullptr;
    shell::ICoroutine* _coroutine = nullptr;
};

}  // namespace tarvelo::tolvern
