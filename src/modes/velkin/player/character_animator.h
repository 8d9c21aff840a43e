/*
 * Gives callers a small interface for starting clips by purpose or by name, and a concrete
 * animator that adds idle, shooting, hit and multi-clip sequences. Clip names and delays come in
 * through Describe and the live objects through Construct, which has to run before anything is
 * played. Plain clips are started directly, while the reload, the parasite scene and the finishing
 * sequence run as coroutines on the host passed in. Those coroutines use this object's members, so
 * it must outlive them.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scheduler.h"

namespace tarvelo::engine {
class Animator;
class Fields;
class GameObject;
class TrackEntry;
}  // namespace tarvelo::engine

namespace tarvelo::shell {
class ICoroutine;
}

namespace tarvelo::velkin {

class IFlipper;
class PlayerWeapon;

// Dust is chained only in Running; Parkour covers a clip started by a name other than the run
// clip's.
enum class MovementAnimationState { Idle, Running, Parkour };

// PlayerWeapon may stay empty, and a reload then plays its clip without telling a weapon.
// Coroutine must be set before a timed clip is asked for, and its host must outlive the animator.
struct AnimatorComponets {
    engine::Ref<engine::Animator> SkeletonAnimation;
    shell::ICoroutine* Coroutine = nullptr;
    engine::Ref<engine::GameObject> ClipGrabPoint;
    engine::Ref<velkin::PlayerWeapon> PlayerWeapon;
};

class ICharacterAnimator {
public:
    virtual ~ICharacterAnimator() = default;
    virtual void PlayAnimationByName(const std::string& name, bool loop) = 0;
    virtual void ChangeAnimationTimeScale(float time) = 0;
    virtual void PlayDeath() = 0;
    virtual void PlayJump() = 0;
    virtual void PlayRun() = 0;
    virtual void PlayReload() = 0;
};

/// Plays a figure's clips by the names its template gives, and the few timed runs of them.
class CharacterAnimator : public ICharacterAnimator {
public:
    static constexpr float Mix = 0.2F;

    void Describe(engine::Fields& fields);
    void Construct(const AnimatorComponets& componets, std::function<void()> onSequenceComplete = {});

    void PlayAnimationByName(const std::string& name, bool loop) override;
    void ChangeAnimationTimeScale(float time) override;
    void PlayDeath() override;
    void PlayJump() override;
    void PlayRun() override;
    void PlayReload() override;
    void PlayIdle();
    void PlayShoot();
    void PlayHit();
    void PlayGetParasite(std::function<void()> callback);
    void PlayFinishAnimationsSequence(IFlipper& flipper);
    // Releases the finishing sequence from its third clip. It may be called early, because the
    // flag stays set.
    void AllowContinuation() { _continueSequence = true; }

    MovementAnimationState State() const { return _state; }
    void SetState(MovementAnimationState state) { _state = state; }
    const std::string& RunAnimationName() const { return _runAnimationName; }
    const std::string& IdleAnimationName() const { return _idleAnimationName; }
    const std::string& JumpAnimationName() const { return _jumpAnimationName; }

private:
    void StartAnimation(const std::string& name, bool loop);
    engine::Routine PlayReloadRoutine();
    engine::Routine ParasiteAnimationRoutine(std::function<void()> callback);
    engine::Routine StartSequence(IFlipper* flipper);
    engine::Wait Completion() const;

    std::string _idleAnimationName;
    std::string _runAnimationName;
    std::string _jumpAnimationName;
    std::string _deathAnimationName;
    std::string _shootAnimationName;
    std::string _hitAnimationName;
    std::string _aimAnimationName;
    std::string _getParasiteAnimationName;
    std::string _reloadAnimationName;
    std::vector<std::string> _animationsList;
    // In real seconds: the pause between the release of the third clip and the start of the
    // fourth.
    float _bossFlipDelay = 2;
    // In real seconds: how long the fourth clip is given after the turn, in place of waiting for
    // its end.
    float _delayAfterFlip = 3;

    std::function<void()> _onSequenceComplete;
    shell::ICoroutine* _coroutine = nullptr;
    // The latest clip started, empty until there is one.
    engine::Ref<engine::TrackEntry> _animationTrack;
    engine::Ref<engine::GameObject> _clipGrabPoint;
    engine::Ref<engine::Animator> _skeletonAnimation;
    engine::Ref<PlayerWeapon> _weapon;
    bool _continueSequence = false;
    MovementAnimationState _state = MovementAnimationState::Idle;
};

}  // namespace tarvelo::velkin
