/*
 * One animation driver offered through two interfaces, one for a character moved by
 * CharacterMovement and one for enemies and bosses. Methods that both interfaces declare are met
 * by a single override, so either view acts on the same Animator and the same recorded state.
 * Describe has to bind the Animator before a clip can be played.
 */
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "modes/grimhold/scene/grimhold_kinds.h"

namespace tarvelo::engine {
class Animator;
class Fields;
}  // namespace tarvelo::engine

namespace tarvelo::grimhold {

// The motion last recorded, which is not always the clip's name: PlayGoes records Run, while
// PlayOnRope and PLayLanding record Fall.
enum class AnimationStates {
    Idle,
    Run,
    RunBack,
    Walk,
    WalkBack,
    Climb,
    Fall,
    Death,
    Attack,
    Fly,
    PrepareAttack,
    PrepareDownAttack,
};

class ICharacterAnimator {
public:
    virtual ~ICharacterAnimator() = default;
    // CharacterMovement reads this to stop at Death and to keep a resting climber on the ladder.
    virtual AnimationStates CurrentState() const = 0;
    virtual engine::Animator& SkeletonAnimation() const = 0;
    virtual void TryPlayWalk(bool faceRight, engine::Vec2 direction) = 0;
    virtual void TryPlayRun(bool faceRight, engine::Vec2 direction) = 0;
    virtual void SetTimeScale(float value) = 0;
    virtual void TryPlayIdle() = 0;
    virtual void TryPlayDeath() = 0;
    virtual void TryPlayClimb() = 0;
    virtual void PLayLanding() = 0;
};

class IEnemyAnimator {
public:
    virtual ~IEnemyAnimator() = default;
    virtual engine::Animator& SkeletonAnimation() const = 0;
    virtual void PlayGoes() = 0;
    virtual void PlayOnRope() = 0;
    virtual void TryPlayIdle() = 0;
    virtual void TryPlayClimb() = 0;
    virtual void TryPlayDeath() = 0;
    virtual void PlayBossAttack(bool isFirstFloor) = 0;
    virtual void PlayMeleeAttack() = 0;
    virtual void TryPlayBossDeath() = 0;
    virtual void SetTimeScale(float value) = 0;
    virtual void PlayBossPrepareAttack(bool isFirstFloor) = 0;
};

/// Starts a character's named clips, and leaves alone one that already plays.
class CharacterAnimator : public ICharacterAnimator, public IEnemyAnimator {
public:
    static constexpr int BasicTrackIndex = 0;
    // A track apart from the base one, so that an overlay can run without replacing the clip of
    // the legs' motion.
    static constexpr int AimTrackIndex = 2;
    // This and Delay are used to fade overlays out; base clips pass their own fade, 0 or 0.2.
    static constexpr float MixDuration = 0.25F;
    static constexpr float Delay = 0.1F;

    virtual ~CharacterAnimator() = default;
    void Describe(engine::Fields& fields);
    void Construct(CharacterVariation variation, EnemyType type);

    AnimationStates CurrentState() const override { return _currentState; }
    // Dereferences the bound reference, so it may be called only once Describe has filled it.
    engine::Animator& SkeletonAnimation() const override { return *_skeletonAnimation; }
    bool CanAnimAim() const { return _canAnimAim; }

    void TryPlayWalk(bool faceRight, engine::Vec2 direction) override;
    void TryPlayRun(bool faceRight, engine::Vec2 direction) override;
    void SetTimeScale(float value) override;
    void TryPlayIdle() override;
    void TryPlayDeath() override;
    void TryPlayBossDeath() override;
    void TryPlayClimb() override;
    void PLayLanding() override;
    void PlayGoes() override;
    void PlayOnRope() override;
    void PlayMeleeAttack() override;
    void PlayBossAttack(bool isFirstFloor) override;
    void PlayBossPrepareAttack(bool isFirstFloor) override;
    void TryPlayAim();
    void StopAim();

    // Clip names that content may replace by the same keys. TryPlayBossDeath reads Death, whereas
    // TryPlayDeath uses fixed names.
    std::string Idle = "Idle";
    std::string Death = "death";
    std::string Aim = "Aim";
    std::string Attack = "Attack";
    std::string LowerAttack = "LowerAttack";

private:
    // A fade of 0 switches at once, as walking, running and climbing do.
    void Play(const std::string& name, bool loop, float mix, int track = BasicTrackIndex);
    void PlayOverlay(const std::string& name);

    engine::Ref<engine::Animator> _skeletonAnimation;
    CharacterVariation _enemyVariation = CharacterVariation::Default;
    EnemyType _enemyType = EnemyType::Default;
    bool _canAnimAim = true;
    // Shared by both interfaces and by the guards in the play methods.
    AnimationStates _currentState = AnimationStates::Idle;
};

}  // namespace tarvelo::grimhold
