#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "sandbox/characters/puppet/muscle_2d.h"
#include "sandbox/characters/puppet/puppet_states.h"
#include "sandbox/core/state_machine.h"

namespace tarvelo::engine {
class Tween;
}

namespace tarvelo::sandbox {

class LimbRetainer;
class PuppetRotator;

enum class GravityState { NormalGravity, ZeroGravity };

/// Makes a ragdoll follow an animated pose, once a frame. The pose stays where the character was made: only its
/// shape counts. The `StandingSystem` says when to drive the bodies and when to let them fall.
class PuppetMaster2D : public engine::Component {
public:
    /// It is driven again, after getting up or leaving an anchor.
    engine::Event<> OnActiveState;
    engine::Event<> OnLanding;

    /// Units a second. The vertical one counts only while weightless.
    float HorizontalInput = 0;
    float VerticalInput = 0;

    void Describe(engine::Fields& fields) override;

    std::span<const Muscle2D> Muscles() const { return _muscles; }
    engine::Ref<engine::RigidBody> MainBody() const { return _mainBody; }

    /// From a point of the pose to the same point of the ragdoll.
    engine::Vec2 HandOffset() const;
    engine::Vec2 Offset() const { return HandOffset() + _offset; }

    // Falling and getting up.

    bool IsDriven() const { return IsIn(*_activeState); }

    /// Does nothing while weightless.
    void Fall();

    /// Falls wherever it is, and never gets up again.
    void Dead();
    void GetUp();

    // Pins.

    float PinWeight() const { return _pinWeight; }
    float RotationPinWeight() const { return _rotationPinWeight; }
    float MaxPin() const { return _maxPin; }

    /// At 0 the bodies keep their own velocities, and are only turned. Getting up restores the normal weight.
    void SetPinWeight(float value, float time = 0);
    void SwitchToAlternativePin();
    void SwitchToNoramlPin();

    // Height.

    /// The torso is pulled down above the first of these heights, and lifted below the second.
    float DistanceFromGround() const { return _distanceFromGround; }
    float DistanceToUp() const { return _distanceToUp; }

    /// Crouches: `percent` runs from 0, upright, to -1.
    void SetDownOffset(float percent);

    /// Only while driven.
    void Jump(engine::Vec2 force, float duration, float delay = 0);
    bool InJump() const { return _inJump; }

    // Gravity.

    sandbox::GravityState GravityState() const { return _gravityState; }

    /// For stairs. Refused unless the puppet is driven and not jumping.
    void ZeroGravity();
    void NormalGravity();

    /// These two only switch the world's gravity on the bodies.
    void OffGravity();
    void OnGravity();

    // Seats.

    /// Draws the anchor to `point` within `delay` seconds. With `fixJoints` the legs then become part of the hips.
    void SetAnchorToPoint(engine::Ref<engine::GameObject> point, float delay, bool fixJoints = true);
    void RemoveAnchor(float delay, bool fixJoints = true);

private:
    void OnCreate() override { Init(); }
    void OnUpdate() override;

    void Init();
    bool IsIn(const State& state) const { return _stateMachine.CurrentState().Get() == &state; }
    void SetBehaviourState(State& state);
    void OnJumpComplete();
    engine::Routine MoveToAnchor(engine::Ref<engine::GameObject> point, float delay);

    std::vector<Muscle2D> _muscles;
    engine::Ref<engine::RigidBody> _mainBody;
    engine::Ref<engine::GameObject> _target;  // in the pose
    engine::Ref<engine::GameObject> _anchor;  // the same point on the ragdoll
    engine::Ref<engine::GameObject> _animationComponent;
    engine::Ref<engine::GameObject> _physicsComponent;
    engine::Ref<PuppetRotator> _puppetRotator;
    engine::Ref<StandingSystem> _standingSystem;
    engine::Ref<LimbRetainer> _limbRetainer;

    engine::Vec2 _offset;
    float _maxDownOffset = 0;  // how fast a crouching puppet sinks
    float _groundOffset = 0;   // added to both distances in a crouch
    float _distanceFromGround = 0;
    float _distanceToUp = 0;
    float _fallenPinWeight = 0;
    float _normalPinWeight = 1;
    float _pinWeight = 1;
    float _rotationPinWeight = 1;
    float _maxPin = 1;

    StateMachine _stateMachine;
    std::optional<ActivePuppetState> _activeState;
    FallPuppetState _fallState;
    GetUpPuppetState _getUpState;
    sandbox::GravityState _gravityState = GravityState::NormalGravity;
    float _distanceFromSave = 0;  // the designer's distances, which a crouch moves away from
    float _distanceToSave = 0;
    bool _inJump = false;
    bool _isDead = false;
    engine::Ref<engine::Tween> _pinTween;
    engine::Ref<engine::Tween> _anchorTween;
    engine::Ref<engine::Coroutine> _moveToAnchor;
};

}  // namespace tarvelo::sandbox
