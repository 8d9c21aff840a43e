/*
 * Turns the puppet master's input, heights and pin weights into a velocity and a turn for each
 * muscle, once per update. Under normal gravity it adds the jump's push and corrects the torso's
 * height; weightless, it follows the vertical input instead. A jump runs on tweens that only
 * change the push vector, which the next update picks up, and Land ends it.
 */
#include "sandbox/characters/puppet/puppet_states.h"

#include "engine/animation/tweens.h"
#include "engine/core/game_object.h"
#include "sandbox/characters/puppet/puppet_master_2d.h"
#include "sandbox/characters/puppet/standing_system.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

// These two are speeds, as the muscles set velocities.
constexpr float UP_GRAVITY = 10;
constexpr float GRAVITY = -10;
constexpr CharacterBoneType UP_COMPONENT = CharacterBoneType::BodyUp;

/// How far under its standing height a weightless puppet stops answering vertical input.
constexpr float SMOOTH_VERTICAL_OFFSET = 0.3F;

constexpr float JumpSpeedPerForce = 10;
constexpr float TakeOffShare = 0.65F;

/// Turns and stretches evenly from one vector to the other.
Vec2 Slerp(Vec2 from, Vec2 to, float t) {
    // A zero vector has no direction to turn from or to.
    if (from == Vec2{} || to == Vec2{}) return Lerp(from, to, t);
    return Vec2::FromAngle(LerpAngle(from.Angle(), to.Angle(), t)) * Lerp(from.Length(), to.Length(), t);
}

}  // namespace

ActivePuppetState::ActivePuppetState(PuppetMaster2D& puppetMaster2D, StandingSystem& standingSystem)
    : _puppetMaster2D(puppetMaster2D), _standingSystem(standingSystem) {}

void ActivePuppetState::PhysicsUpdate() {
    // Repeated each update because the seat may tilt after the puppet has sat down.
    if (_testTarget) _animationComponent->SetAngle(_testTarget->Angle());

    if (_puppetMaster2D.GravityState() == GravityState::ZeroGravity) {
        UpdateWeightless();
    } else {
        UpdateNormal();
    }
}

void ActivePuppetState::UpdateNormal() const {
    const Vec2 move = Vec2{_puppetMaster2D.HorizontalInput, 0} + (_isForced ? _jumpVector : Vec2{});
    const float height = _standingSystem->Height();
    // Between the two heights neither correction acts. With limits of 1 and 1.2, a height of 0.9
    // lifts the torso at 10, and a height of 1.5 with a gravity factor of 0.5 pulls the other
    // bodies at -15.
    const bool isLow = _overrideGravity && height < _puppetMaster2D.DistanceToUp();
    const bool isHigh = _overrideGravity && height > _puppetMaster2D.DistanceFromGround();
    Drive(move, isLow ? UP_GRAVITY : 0, isHigh ? GRAVITY * (1 + _standingSystem->GravityFactor()) : 0);
}

void ActivePuppetState::UpdateWeightless() const {
    // Vertical input fades below the standing height: 0.15 under it, an input of 2 becomes 1, and
    // at 0.3 under it nothing is left.
    const float sunk = _puppetMaster2D.DistanceToUp() - _standingSystem->Height();
    const float climb = _puppetMaster2D.VerticalInput;
    Drive({_puppetMaster2D.HorizontalInput, sunk > 0 ? Lerp(climb, 0, sunk / SMOOTH_VERTICAL_OFFSET) : climb}, 0, 0);
}

void ActivePuppetState::Drive(Vec2 move, float torsoForce, float otherForce) const {
    const Vec2 offset = _puppetMaster2D.Offset();
    // If either factor is 0 the muscles skip their velocities, so walking, jumps and height
    // correction stop while the turning goes on.
    const float pinWeight = _puppetMaster2D.PinWeight() * _puppetMaster2D.MaxPin();
    for (const Muscle2D& muscle : _puppetMaster2D.Muscles()) {
        const float force = muscle.CharacterBoneType == UP_COMPONENT ? torsoForce : otherForce;
        muscle.Update(pinWeight, _puppetMaster2D.RotationPinWeight(), move + Vec2{0, force}, offset);
    }
}

void ActivePuppetState::Jump(Vec2 force, float duration, float delay) {
    if (delay > 0) {
        Tweens(this).DelayedCall(delay, [this, force, duration] { TakeOff(force, duration); }).Speed(Time().Scale());
    } else {
        TakeOff(force, duration);
    }
}

void ActivePuppetState::TakeOff(Vec2 force, float duration) {
    _isForced = true;
    // A force of (1, 2) gives a rise of (10, 20). The push starts at (6.5, 13), reaches the full
    // rise halfway through, then swings to (10, 0), so the sideways speed outlasts the climb.
    const Vec2 rise = force * JumpSpeedPerForce;
    const Vec2 fall{rise.X, 0};

    // Slow motion acts twice on the push, so a slow jump is still rising when it ends.
    const float speed = Time().Scale();
    const auto push = [this, rise](float share) { _jumpVector = rise * share; };
    const auto ease = [this, rise, fall](float share) { _jumpVector = Slerp(rise, fall, share); };
    Tweens(this).Between(TakeOffShare, 1, duration / 2, push).Speed(speed).OnComplete([this, duration, ease] {
        Tweens(this).Between(0, 1, duration / 2, ease).Speed(Time().Scale());
    });
    // Landing has its own timer and does not look at the height, so it comes even if the puppet is
    // still in the air.
    Tweens(this).DelayedCall(duration, [this] { Land(); }).Speed(speed);
}

void ActivePuppetState::Land() {
    // A push that outlasts its jump would get mixed into the next one.
    Tweens(this).KillOwn();
    _isForced = false;
    _jumpVector = {};
    // Comes last, so that a jump started by a listener keeps its push and tweens.
    OnLanding();
}

void ActivePuppetState::AnchorAnimationComponent(Ref<GameObject> point, Ref<GameObject> poseRoot) {
    _testTarget = point;
    _animationComponent = poseRoot;
    // Applied at once, without waiting for the next update.
    poseRoot->SetAngle(point->Angle());
}

void ActivePuppetState::RemoveAnchorFromAnimation() {
    _testTarget = nullptr;
    // Empty until the first seat, as an anchor may be removed that was never set.
    if (_animationComponent) _animationComponent->SetAngle(0);
}

}  // namespace tarvelo::sandbox
