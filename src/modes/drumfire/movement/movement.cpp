/*
 * Moves a body by setting its position and angle from ground probes, instead of letting forces
 * drive it. Move or SetMoveDirection leaves an input, and the next Step uses it up: it probes the
 * ground, switches gravity, digs, tilts the body and slides it toward a point above the ground.
 * AddForce makes one Step stand aside so that the physics can carry the push.
 */
#include "modes/drumfire/movement/movement.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tweens.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigid_body.h"
#include "engine/terrain/shovel.h"

namespace tarvelo::drumfire {

using namespace engine;

namespace {

constexpr float TiltRate = 30;     // of the gap to the slope, a second
constexpr float MaxStepSpeed = 5;  // units a second
constexpr float Arrived = 0.01F;   // units
constexpr float ProbeLength = 0.7F;

// An up vector of (0, 1) gives 0 degrees, and (-1, 0) gives 90.
float UpToAngle(Vec2 up) { return ToDegrees(std::atan2(up.Y, up.X)) - 90; }

}  // namespace

void MovementData::Describe(Fields& fields) {
    fields.Optional("speed", Speed);
    fields.Required("groundMask", GroundMask);
    fields.Optional("moveShovel", MoveShovel);
    fields.Required("fPoint", FPoint);
    fields.Required("backPoint", BackPoint);
}

void Movement::Describe(Fields& fields) {
    fields.Optional("boostTime", _boostTime);
    fields.Optional("speedMultiplier", _speedMultiplier);
    fields.Optional("hight", _hight);
    fields.Optional("distanceToGround", _distanceToGround);
}

void Movement::Construct(RigidBody& rigidbody, const MovementData& movementData, const RectangleArea& playAreaBounds) {
    _movementData = movementData;
    _playAreabounds = playAreaBounds;
    _transform = rigidbody.Object();
    _rb = rigidbody;
    _widthOffest = 0.5F;
    _maxGroundHeight = 0.5F;
    _currentSpeed = _movementData.Speed;
    // Needs the fields set above. It finds out whether the body is grounded, which Move then
    // checks, and Move records the position that this step leaves.
    Step();
    Move(0);
}

void Movement::Move(float direction) {
    _lastPos = _transform->Position();
    // Input is ignored in the air, and Step clears it, so it has to be given again for each step.
    if (_isGrounded) _horizontalInput = direction;
}

void Movement::SetMoveDirection(float direction) {
    if (_isGrounded) _horizontalInput = direction;
}

RayHit Movement::GetGroundRaycast(Vec2 position, float distance) const {
    const Vec2 down = -_transform->Up();
    std::optional<RayHit> hit = Physics().Raycast(position, down, distance, {_movementData.GroundMask});
    if (hit) return *hit;
    // No Collider is set, so HaveGround is false, yet the point can still be used for the slope
    // and the target.
    return {.Point = position - _transform->Up() * _maxGroundHeight};
}

void Movement::Step() {
    _isMoving = false;
    // Without this return, a body still near the ground would have its velocity zeroed below and
    // lose the push.
    if (std::exchange(_forceAdded, false)) return;

    const float delta = Clock::FixedDelta;
    const RayHit front = GetGroundRaycast(_movementData.FPoint->Position(), ProbeLength);
    const RayHit back = GetGroundRaycast(_movementData.BackPoint->Position(), ProbeLength);
    const RayHit centre = GetGroundRaycast(_transform->Position(), ProbeLength);
    _isGrounded = HaveGround(front) || HaveGround(centre) || HaveGround(back);
    _isFullGrounded = HaveGround(front) && HaveGround(back);

    if (_isGrounded) {
        _rb->SetGravityScale(0);
        _rb->SetVelocity({});
    } else {
        _rb->SetGravityScale(1);
        _isMoving = true;
    }
    if (_isGrounded && _movementData.MoveShovel) _movementData.MoveShovel->Dig();

    // Equal points give no direction to normalize; the zero slope then leaves the tilt as it is.
    const Vec2 slope = front.Point == back.Point ? Vec2{} : (front.Point - back.Point).Normalized();
    const Vec2 up = _transform->Up();
    const Vec2 normal{-slope.Y, slope.X};
    // Closes part of the gap to the slope's normal: 0.6 of it for a step of 0.02 s. The cap at 1
    // keeps a long step from overshooting.
    const Vec2 newUp = slope == Vec2{} ? up : up + (normal - up) * std::min(TiltRate * delta, 1.0F);
    if (newUp.SquaredLength() > 1e-8F) _transform->SetAngle(UpToAngle(newUp.Normalized()));

    // With probes hitting (0, 0) and (1, 0), an upright body, height 0.4, speed 1, full input and
    // a step of 0.02 s, the target is (0.52, 0.4).
    const Vec2 target =
        (front.Point + back.Point) / 2 + up * _hight + slope * (_horizontalInput * _currentSpeed * delta);
    const Vec2 position = _transform->Position();
    if ((position - target).Length() > Arrived) {
        // The cap covers climbing and driving together, so a speed of 2 boosted to 6 still gives
        // at most 5 units a second.
        _transform->SetPosition(MoveTowards(position, target, MaxStepSpeed * delta));
        _isMoving = true;
    }
    _horizontalInput = 0;
    _transform->SetPosition(VectorEnhance::ClampPosition(_transform->Position(), _playAreabounds));
}

void Movement::AddForce(float power, Vec2 from) {
    _forceAdded = true;
    // Step turns gravity off on the ground and skips its next turn, so it is turned on here.
    _rb->SetGravityScale(1);
    const Vec2 away = _rb->Object().Position() - from;
    const Vec2 direction = away.SquaredLength() > 0 ? away.Normalized() : Vec2{};
    // The added upward unit lifts the body: a push of power 2 from directly left gives (6, 6), and
    // one from the body's own position goes straight up.
    _rb->AddImpulse((direction + Vec2{0, 1}) * (3 * power));
}

void Movement::BoostSpeed(IAnimationSpeedChanger& speedChanger) {
    // Starts from the base speed, so a boost during another gives 3 times the speed, not 9.
    _currentSpeed = _movementData.Speed * _speedMultiplier;
    speedChanger.ChangeAnimationSpeed(_speedMultiplier);
    // Each boost schedules its own end, so an earlier one's also ends a later one.
    IAnimationSpeedChanger* changer = &speedChanger;
    // The callback keeps a plain pointer, so the speed changer must still exist when the boost
    // ends.
    Tweens(this).DelayedCall(_boostTime, [this, changer] {
        _currentSpeed = _movementData.Speed;
        changer->ChangeAnimationSpeed(1);
    });
}

}  // namespace tarvelo::drumfire
