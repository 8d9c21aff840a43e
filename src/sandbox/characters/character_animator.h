#pragma once

#include <string>

#include "engine/core/component.h"

namespace tarvelo::engine {
class Animator;
class TrackEntry;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

enum class CharacterAnimationState {
    None,
    FastStay,
    SlowStay,
    Movement,
    VehicleSeating,
    JumpStart,
    JumpEnd,
    ChairSeat,
    ElectroChairActivate,
    InPressIdle,
};

/// Plays the pose that a puppet follows. A new speed factor counts from the next animation on.
class CharacterAnimator : public engine::Component {
public:
    CharacterAnimationState CurrentState = CharacterAnimationState::None;

    void Describe(engine::Fields& fields) override;

    /// Returns the length of what it plays, in seconds. A fade of 0 means the usual one; seats never fade.
    float SetAnimation(CharacterAnimationState animationState, float fade = 0);

    /// Both as a stick gives them. The walk is mixed at half of `sitDown` and the size of `speed`.
    void WalkAnimation(float sitDown, float speed) const;
    void OnSpeedChanged(float speed) { _speedFactor = speed; }

private:
    engine::Ref<engine::TrackEntry> PlayClipOf(CharacterAnimationState animationState, float fade);
    engine::Ref<engine::TrackEntry> Play(const std::string& clip, float fade) const;

    engine::Ref<engine::Animator> _animator;
    std::string _walkTransition;
    std::string _jumpStart;
    std::string _jumpFly;
    std::string _jumpEnd;
    std::string _vehicleSeat;
    std::string _chairSeat;
    std::string _electroChairActivate;
    std::string _inPressIdle;

    float _speedFactor = 1;
};

}  // namespace tarvelo::sandbox
