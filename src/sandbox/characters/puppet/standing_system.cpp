/*
 * Casts a ray down from _point in each update of a living puppet, and moves it between Active and
 * Fall by what the ray finds. Jumps and stuns work through the length of that ray: a jump extends
 * it and holds back falling, a stun cuts it to zero. SetState drives the puppet to match the new
 * state and then raises OnChangingState. The checks for falling and getting up wait until the
 * first contact with the ground, or until the puppet is made a doll.
 */
#include "sandbox/characters/puppet/standing_system.h"

#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "sandbox/characters/puppet/puppet_master_2d.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

constexpr float MaxBeforeSpawn = 100;
constexpr float MinVelocityToGetUp = 0.03F;
constexpr double ChekGetUp = 0.55;  // seconds between two looks at a fallen puppet
constexpr float AirborneGravityFactor = 0.3F;
constexpr float DazeAfterStun = 1;  // seconds in which nothing can be used yet

}  // namespace

void StandingSystem::Describe(Fields& fields) {
    fields.Required("puppetMaster2D", _puppetMaster2D);
    fields.Required("mainRigidBody", _mainRigidBody);
    fields.Optional("interationCollider", _interationCollider);
    fields.Required("point", _point);
    fields.Required("layer", _layer);
    fields.Required("length", _length);
}

void StandingSystem::OnUpdate() {
    if (_state == StandingState::Dead) return;
    // Without this return, FallIfUnsupported could act on an _onGround that is still false only
    // because it was never measured.
    if (!_firstGroundCollision) return AwaitFirstContact();

    FeelForGround();
    GetUpIfResting();
    FallIfUnsupported();
}

// The ray follows the point's own down direction, and MeasureHeight takes only the difference in
// Y, so the point must stay upright while the body tilts.
void StandingSystem::OnLateUpdate() { _point->SetAngle(0); }

// With a _length of 2 and a jump delta of 3, the ray reaches 2, or 5 in a jump. Hidden ground wins
// over the jump and gives 0.
float StandingSystem::RayLength() const { return _isGroundHidden ? 0 : _length + (_isJump ? _jumpDelta : 0); }

std::optional<float> StandingSystem::MeasureHeight(float length) const {
    const Vec2 origin = _point->Position();
    const QueryFilter ground{_layer, Triggers::Skip};
    const std::optional<RayHit> nearest = Physics().Raycast(origin, -_point->Up(), length, ground);
    if (!nearest) return std::nullopt;
    if (CanStandOn(*nearest->Collider)) return origin.Y - nearest->Point.Y;

    // Looks past a nearest hit that the body ignores. From a point at Y 3, with an ignored car at
    // 2 and the road at 0, the result is 3 and not 1.
    for (const RayHit& hit : Physics().RaycastAll(origin, -_point->Up(), length, ground)) {
        if (CanStandOn(*hit.Collider)) return origin.Y - hit.Point.Y;
    }
    return std::nullopt;
}

// Not on what the body passes through, such as the car that it has just got out of.
bool StandingSystem::CanStandOn(const Collider& ground) const {
    return !_mainRigidBody->Object().GetComponent<Collider>()->Ignores(ground);
}

void StandingSystem::AwaitFirstContact() {
    _height = MeasureHeight(MaxBeforeSpawn).value_or(NoGround);
    // NoGround is the largest float, so a ray that found nothing never counts as contact.
    _firstGroundCollision = _height < _length;
}

void StandingSystem::FeelForGround() {
    const std::optional<float> height = MeasureHeight(RayLength());
    _height = height.value_or(NoGround);
    _onGround = height.has_value();
}

void StandingSystem::GetUpIfResting() {
    if (_state != StandingState::Fall || _isJump || Time().Now() < _lastCheck + ChekGetUp) return;
    // Set before the tests below, so a puppet that fails them waits another full interval: after a
    // look at 10.0 the next comes no earlier than 10.55. A doll is never looked at, only one in
    // Fall.
    _lastCheck = Time().Now();
    if (!_onGround || _mainRigidBody->Velocity().Length() > MinVelocityToGetUp) return;

    _gravityFactore = 0;
    SetState(StandingState::Active);
}

void StandingSystem::FallIfUnsupported() {
    if (_state != StandingState::Active || _onGround || _isJump) return;
    // Comes before the lock check, so that a locked puppet also drops with the added gravity
    // although it stays Active.
    _gravityFactore = AirborneGravityFactor;
    if (!_lockActiveState) SetState(StandingState::Fall);
}

void StandingSystem::SetState(StandingState state) {
    if (state == _state || _state == StandingState::Dead) return;
    // A repeated state has already returned above, so making a doll of a doll does not overwrite
    // the state that RestoreLastState goes back to.
    _lastState = std::exchange(_state, state);

    switch (state) {
        case StandingState::Active:
            _puppetMaster2D->GetUp();
            break;
        case StandingState::Fall:
        case StandingState::Doll:
            _puppetMaster2D->Fall();
            break;
        case StandingState::Dead:
            _puppetMaster2D->Dead();
            break;
        case StandingState::None:
            break;
    }
    OnChangingState(_state);
}

void StandingSystem::MakeDoll() {
    // One that is caught on its first way down can be thrown like any other.
    _firstGroundCollision = true;
    SetState(StandingState::Doll);
}

void StandingSystem::RestoreLastState() {
    SetState(_lastState);

    // A single driven frame would erase the throw.
    FeelForGround();
    FallIfUnsupported();
}

void StandingSystem::Stun(float duration) {
    // A second stun does not extend the first. The flag clears before the daze ends, so a stun
    // during the daze is accepted, and the old routine must be stopped or it would switch
    // interaction on in the middle of the new one.
    if (std::exchange(_isStunned, true)) return;
    StopCoroutine(_stun);
    _stun = StartCoroutine(StayStunned(duration));
}

Routine StandingSystem::StayStunned(float duration) {
    SwitchInteraction(false);
    // Stairs let go of it in the next step. Anywhere else it falls now, or its pose would undo the blast's push.
    if (_puppetMaster2D->GravityState() == GravityState::ZeroGravity) co_await NextFixedStep();
    _isGroundHidden = true;
    FeelForGround();
    FallIfUnsupported();
    // With a duration of 2, the ground comes back after 2 seconds and interaction after 3.
    co_await Seconds(duration);
    _isGroundHidden = false;
    _isStunned = false;
    co_await Seconds(DazeAfterStun);
    SwitchInteraction(true);
}

void StandingSystem::SwitchInteraction(bool isOn) const {
    if (_interationCollider) _interationCollider->SetEnabled(isOn);
}

void StandingSystem::Jump(float delta, float duration) {
    _isJump = true;
    _jumpDelta = delta;
    _gravityFactore = 0;
    // The timer of an earlier jump would otherwise end this one too soon.
    Tweens().Kill(_tween);
    _tween = Tweens().DelayedCall(duration, [this] { _isJump = false; });
}

}  // namespace tarvelo::sandbox
