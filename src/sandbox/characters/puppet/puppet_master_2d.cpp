/*
 * Holds a ragdoll's driving state, pin weight, heights and gravity, and passes each frame to the
 * current state; the active one reads these values back to steer the muscles. Init must run first,
 * as it creates the active state that jumps and seats rely on. Falling and getting up change the
 * state together with the pin weight and joint limits. A jump goes out to the active state and
 * comes back through its landing event.
 */
#include "sandbox/characters/puppet/puppet_master_2d.h"

#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/physics/rigid_body.h"
#include "sandbox/characters/puppet/limb_retainer.h"
#include "sandbox/characters/puppet/puppet_rotator.h"
#include "sandbox/characters/puppet/standing_system.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

// A crouch is at its full depth before the stick is all the way down.
constexpr float SinkPerInput = 1.65F;
// Steeper than the sinking, so the distances reach their crouched values at an input of -0.5,
// while the sinking speed peaks near -0.61.
constexpr float DepthPerInput = 2;

/// Of the time it takes to sit down, so that the legs have settled.
constexpr float FixLegsAfter = 1.5F;

}  // namespace

void PuppetMaster2D::Describe(Fields& fields) {
    fields.Required("muscles", _muscles);
    fields.Required("mainBody", _mainBody);
    fields.Required("target", _target);
    fields.Required("anchor", _anchor);
    fields.Required("animationComponent", _animationComponent);
    fields.Required("physicsComponent", _physicsComponent);
    fields.Required("puppetRotator", _puppetRotator);
    fields.Required("standingSystem", _standingSystem);
    fields.Required("limbRetainer", _limbRetainer);
    fields.Optional("offset", _offset);
    fields.Optional("maxDownOffset", _maxDownOffset);
    fields.Optional("groundOffset", _groundOffset);
    fields.Optional("distanceFromGround", _distanceFromGround);
    fields.Optional("distanceToUp", _distanceToUp);
    fields.Optional("fallenPinWeight", _fallenPinWeight);
    fields.Optional("normalPinWeight", _normalPinWeight);
    fields.Optional("pinWeight", _pinWeight);
    fields.Optional("rotationPinWeight", _rotationPinWeight);
    fields.Optional("maxPin", _maxPin);
}

void PuppetMaster2D::Init() {
    _distanceFromSave = _distanceFromGround;
    _distanceToSave = _distanceToUp;
    // Built here and not with the object, because the standing system is known only once the
    // fields are read.
    _activeState.emplace(*this, *_standingSystem);
    _activeState->OnLanding.Subscribe(this, &PuppetMaster2D::OnJumpComplete);
    for (Muscle2D& muscle : _muscles) muscle.Init();
    // Bypasses SetBehaviourState, so OnActiveState is not raised for this first entry.
    _stateMachine.ChangeState(*_activeState);
}

void PuppetMaster2D::OnUpdate() { _stateMachine.Forward(&State::PhysicsUpdate); }

Vec2 PuppetMaster2D::HandOffset() const { return _anchor->Position() - _target->Position(); }

void PuppetMaster2D::Fall() {
    if (_gravityState == GravityState::ZeroGravity || IsIn(_fallState)) return;
    _stateMachine.ChangeState(_fallState);
    SetPinWeight(_fallenPinWeight);
    _puppetRotator->SetLimits();
}

void PuppetMaster2D::Dead() {
    _isDead = true;
    // Fall refuses a weightless puppet, so gravity has to come back first.
    NormalGravity();
    Fall();
    // Fall returns early for a puppet already down, and a pin tween begun since then would still
    // be running.
    Tweens().Kill(_pinTween);
}

void PuppetMaster2D::GetUp() {
    if (_isDead || IsIn(_getUpState)) return;
    // Passing through this state makes the active one exit and enter again, which turns its torso
    // gravity back on after a seat has switched it off.
    SetBehaviourState(_getUpState);
    _puppetRotator->RemoveLimits();
    SetPinWeight(_normalPinWeight);
    SetBehaviourState(*_activeState);
}

void PuppetMaster2D::SetBehaviourState(State& state) {
    _stateMachine.ChangeState(state);
    if (IsIn(*_activeState)) OnActiveState();
}

void PuppetMaster2D::SetPinWeight(float value, float time) {
    // A tween left running would go on overwriting the new weight, even one set at once.
    Tweens().Kill(_pinTween);
    if (time > 0) {
        _pinTween = Tweens().Field(_pinWeight, value, time);
    } else {
        _pinWeight = value;
    }
}

void PuppetMaster2D::SwitchToAlternativePin() {
    for (Muscle2D& muscle : _muscles) muscle.SetAlternativePin();
}

void PuppetMaster2D::SwitchToNoramlPin() {
    for (Muscle2D& muscle : _muscles) muscle.SetNormalPin();
}

void PuppetMaster2D::SetDownOffset(float percent) {
    if (_gravityState == GravityState::ZeroGravity) return;
    // With an input of -0.5, a maximum of 2 gives an offset of -1.65. A ground offset of -0.4
    // gives a depth of 0.4, taking a saved distance of 1.2 down to 0.8. Positive input counts as
    // 0.
    _offset.Y = std::clamp(percent * SinkPerInput, -1.0F, 0.0F) * _maxDownOffset;
    const float depth = std::clamp(percent * DepthPerInput, -1.0F, 0.0F) * _groundOffset;
    _distanceFromGround = _distanceFromSave - depth;
    _distanceToUp = _distanceToSave - depth;
}

void PuppetMaster2D::Jump(Vec2 force, float duration, float delay) {
    if (!IsIn(*_activeState)) return;
    // The weightless update ignores the jump's push, so normal gravity must be back before
    // take-off.
    NormalGravity();
    _activeState->Jump(force, duration, delay);
    // Set during the delay too, so that ZeroGravity is refused from the call until the landing.
    _inJump = true;
}

void PuppetMaster2D::OnJumpComplete() {
    // Cleared before the event, so a listener may already go weightless or jump again.
    _inJump = false;
    OnLanding();
}

void PuppetMaster2D::ZeroGravity() {
    if (_gravityState == GravityState::ZeroGravity || !IsIn(*_activeState) || _inJump) return;

    // A crouch cannot be left while weightless, and would sink the puppet all the way down the stairs.
    SetDownOffset(0);
    // Must follow the crouch reset, which SetDownOffset would refuse in this state.
    _gravityState = GravityState::ZeroGravity;
    OffGravity();
}

void PuppetMaster2D::NormalGravity() {
    // Jump and Dead call this in either state; without the early return they would cut the speed
    // of a puppet that was never weightless.
    if (_gravityState == GravityState::NormalGravity) return;
    for (const Muscle2D& muscle : _muscles) muscle.ResetVelocity();
    _gravityState = GravityState::NormalGravity;
    OnGravity();
}

void PuppetMaster2D::OffGravity() {
    for (const Muscle2D& muscle : _muscles) muscle.OffGravityScale();
}

void PuppetMaster2D::OnGravity() {
    for (const Muscle2D& muscle : _muscles) muscle.OnGravityScale();
}

void PuppetMaster2D::SetAnchorToPoint(Ref<GameObject> point, float delay, bool fixJoints) {
    // The torso's height gravity would otherwise work against the pull towards the seat.
    _activeState->DisableOverrideGravity();
    StopCoroutine(_moveToAnchor);
    _moveToAnchor = StartCoroutine(MoveToAnchor(point, delay));
    _activeState->AnchorAnimationComponent(point, _animationComponent);

    // Also drops a call still pending from an earlier seat. With a delay of 2 the legs are fixed
    // after 3 seconds.
    Tweens().Kill(_anchorTween);
    if (fixJoints) _anchorTween = Tweens().DelayedCall(delay * FixLegsAfter, [this] { _limbRetainer->Execute(); });
}

Routine PuppetMaster2D::MoveToAnchor(Ref<GameObject> point, float delay) {
    const double end = Time().Now() + delay;
    float progress = 0;
    while (point && Time().Now() < end) {
        // Counts seconds, not a share of the delay: after 0.25 seconds each frame closes a quarter
        // of the gap that is left. The gap is measured anew each time, so a moving point is
        // followed.
        progress += Time().Delta();
        const Vec2 gap = point->Position() - _anchor->Position();
        _physicsComponent->SetPosition(_physicsComponent->Position() + gap * Clamp01(progress));
        co_await NextFrame();
    }
}

void PuppetMaster2D::RemoveAnchor(float delay, bool fixJoints) {
    if (fixJoints) _limbRetainer->Cancel();
    GetUp();
    StopCoroutine(_moveToAnchor);
    _activeState->RemoveAnchorFromAnimation();

    // Someone leaving before the legs were fixed must not have them fixed afterwards.
    Tweens().Kill(_anchorTween);
    // Raises OnActiveState even if the puppet has been driven since GetUp, so listeners can hear
    // it twice for one exit.
    _anchorTween = Tweens().DelayedCall(delay, [this] {
        // Meanwhile it may have been killed, grabbed or knocked over.
        if (!IsIn(_fallState)) SetBehaviourState(*_activeState);
    });
}

}  // namespace tarvelo::sandbox
