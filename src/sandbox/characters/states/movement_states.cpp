/*
 * Passes the stick to the puppet as movement input and selects the animation that goes with it.
 * Both states steer through PuppetInputState::InputVelocity, but only walking applies the speed
 * factor, crouches and climbs. A jump runs on two delayed calls, one for the push and one for the
 * landing, which hands over to the next state.
 */
#include "sandbox/characters/states/movement_states.h"

#include "engine/animation/tweens.h"
#include "sandbox/characters/base_character.h"
#include "sandbox/characters/character_animator.h"
#include "sandbox/characters/puppet/puppet_master_2d.h"
#include "sandbox/characters/puppet/standing_system.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr float TakeOffFade = 0.01F;
constexpr float LandingFade = 0.15F;

}  // namespace

void PuppetInputState::InputVelocity(Vec2 input) {
    _rig.PuppetMaster->HorizontalInput = input.X * _speed;
    if (!_stateMachine.EquipmentState()) _rig.Character->RotateInDirection(input.X);
}

void PuppetMovementState::Enter() { _rig.Animator->SetAnimation(CharacterAnimationState::Movement); }

void PuppetMovementState::InputVelocity(Vec2 input) {
    if (!_canMove) return;
    input.X *= _speedFactor;
    PuppetInputState::InputVelocity(input);

    PuppetMaster2D& puppet = *_rig.PuppetMaster;
    // With the limit at -0.5, a stick at -0.3 gives 0 and one at -0.7 gives -0.7. Upward input
    // never crouches.
    const float crouch = input.Y <= _blockDownOffset ? input.Y : 0;
    _rig.Animator->WalkAnimation(puppet.GravityState() == GravityState::NormalGravity ? crouch : 0, input.X);
    puppet.SetDownOffset(crouch);
    puppet.VerticalInput = input.Y * _speed;
}

// HorizontalInput is left alone, so a walk that turns into a jump keeps its sideways motion.
void PuppetMovementState::Exit() {
    _rig.PuppetMaster->SetDownOffset(0);
    _rig.PuppetMaster->VerticalInput = 0;
    _rig.Animator->WalkAnimation(0, 0);
}

void PuppetJumpState::Enter() {
    _rig.Animator->SetAnimation(CharacterAnimationState::JumpStart, TakeOffFade);
    _jumpDelay = Tweens(this).DelayedCall(0, [this] { _rig.PuppetMaster->Jump({0, _jumpPower}, _jumpDuration); });
    // Twice the jump's length: the state ends after 0.5 seconds, but the ray stays long for a full
    // second, so the puppet does not count as falling while it comes down.
    _rig.StandingSystem->Jump(_lengthDelta, _jumpDuration * 2);
    _jumpEnd = Tweens(this).DelayedCall(_jumpDuration, [this] { Land(); });
}

void PuppetJumpState::Land() {
    _rig.Animator->SetAnimation(CharacterAnimationState::JumpEnd, LandingFade);
    _stateMachine.ChangeState(_nextState);
}

// Leaving early must cancel both calls, or Land would later change the state from under whichever
// one is then active.
void PuppetJumpState::Exit() {
    TweenFactory::Kill(_jumpDelay);
    TweenFactory::Kill(_jumpEnd);
}

}  // namespace tarvelo::sandbox
