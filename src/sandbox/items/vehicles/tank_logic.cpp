/*
 * Adds a cannon and a track animation to the base vehicle. Getting in marks the tank as manned and
 * ties the scene's fire button to StartShooting; getting out undoes both. Each frame the track
 * follows the body's speed, and while the tank is manned the stick moves an aim point that the
 * tower turns to. A shot fires a shell, kicks the body and barrel, and closes a gate that a timer
 * opens again.
 */
#include "sandbox/items/vehicles/tank_logic.h"

#include "engine/animation/skeleton/animator.h"
#include "engine/animation/tweens.h"
#include "engine/audio/audio_source.h"
#include "engine/content/content_library.h"
#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "sandbox/items/guns/bullet.h"
#include "sandbox/scene/buttons/scaled_button.h"
#include "sandbox/scene/library/weapon_data.h"
#include "sandbox/scene/spawning/pool_hub.h"
#include "shell/effects/camera_shaker_common.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

// The barrel takes these two times to slide back and return, 1.8 seconds together. That fits in
// the default reload of 5; a reload set below 1.8 would start a new slide before the last one
// ends.
constexpr float RecoilTime = 0.3F;
constexpr float RunOutTime = 1.5F;

}  // namespace

void TankAnimator::Describe(Fields& fields) {
    fields.Optional("animator", _animator);
    fields.Optional("multiplier", _multiplier);
}

void TankAnimator::Update(float speed) const {
    if (!_animator) return;
    const std::string_view clip = speed < 0 ? "backward" : "forward";
    if (!_animator->IsPlaying(clip)) _animator->Play(clip);
    // The clip gives the direction, so the rate drops the sign: a speed of -3 with a multiplier of
    // 2 plays "backward" at 6. With nobody aboard the rate is 0, which holds the track still even
    // if the tank is pushed.
    _animator->SetSpeed(_isActive ? std::abs(speed) * _multiplier : 0);
}

void TankLogic::Describe(Fields& fields) {
    BaseVehicleLogic::Describe(fields);
    fields.Required("aimPoint", _aimPoint);
    fields.Required("gunBarrel", _gunBarrel);
    fields.Required("tankBarrel", _tankBarrel);
    fields.Required("tankTower", _tankTower);
    fields.Required("projectilePool", _projectilePool);
    fields.Required("shoot", _shoot);
    fields.Required("shotSource", _shotSource);
    fields.Required("defaultData", _defaultData);
    fields.Optional("horizontalRecoil", _horizontalRecoil);
    fields.Optional("horizontalBodyRecoil", _horizontalBodyRecoil);
    fields.Optional("speedFireInSeconds", _speedFireInSeconds);
    fields.Optional("aimSpeed", _aimSpeed);
    fields.Required("clampValueAim", _clampValueAim);
    fields.Optional("animator", _animator);
}

void TankLogic::OnEnter() {
    _isManned = true;
    _animator.OnEnter();
    GameComponets()->FireButton->OnClick.Subscribe(this, &TankLogic::StartShooting);
}

void TankLogic::OnExit() {
    _isManned = false;
    _animator.OnExit();

    // The scene may be on its way out.
    if (GameComponets() && GameComponets()->FireButton) GameComponets()->FireButton->OnClick.Unsubscribe(this);
}

void TankLogic::OnUpdate() {
    _animator.Update(RigidBody2D()->Velocity().X);
    if (_isManned && AimDirection().Y != 0) Aim();
}

void TankLogic::Aim() const {
    const Vec2 point = _aimPoint->LocalPosition();
    // X is the upper limit and Y the lower, and std::clamp needs X to be no less than Y. With
    // limits of 2 and -1, a point at 1.9 under a full stick goes to 2.2 and is held at 2.
    const float height = std::clamp(point.Y + AimDirection().Y * _aimSpeed, _clampValueAim.Y, _clampValueAim.X);
    _aimPoint->SetLocalPosition({point.X, height});
    // Read after the move, so the tower turns to the new height in the same frame.
    _tankTower->SetAngle((_aimPoint->Position() - _tankTower->Position()).Angle());
}

void TankLogic::StartShooting() {
    // Tests and shuts the gate in one step. The fire button and TankInteractionButton both come
    // through here, so they share one reload, and neither is asked whether the tank is manned.
    if (!std::exchange(_canShoot, false)) return;
    Shoot();
    Recoil();
    Invoke(_speedFireInSeconds, [this] { _canShoot = true; });
}

void TankLogic::Shoot() const {
    if (const auto shaker = shell::CameraShakerCommon::Instance()) shaker->Shake();
    // The shell starts at the tank's own muzzle, so it is told at once to pass through the tank
    // and its crew.
    SpareFrom(Bullet::Fire(*GameComponets()->PoolHub, _projectilePool, *_gunBarrel, _defaultData->Damage));
    _shotSource->PlayOneShot(_defaultData->AuxiliaryClip);
    _shoot->Play();
}

void TankLogic::Recoil() const {
    // To the world's left, whichever way the tank lies.
    RigidBody2D()->AddImpulse({-_horizontalBodyRecoil, 0});
    // The second step ends at local x 0, so that must be the barrel's place at rest.
    Tweens()
        .Sequence()
        .Then(Tweens().LocalMoveX(_tankBarrel, _horizontalRecoil, RecoilTime))
        .Then(Tweens().LocalMoveX(_tankBarrel, 0, RunOutTime));
}

void TankInteractionButton::Describe(Fields& fields) {
    HoveringButton::Describe(fields);
    fields.Required("tankLogic", _tankLogic);
}

}  // namespace tarvelo::sandbox
