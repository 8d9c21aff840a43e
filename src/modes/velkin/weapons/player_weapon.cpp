/*
 * Handles the runner's gun: firing, sight line, bullet count, recoil and the visible change of
 * magazine. OnLateUpdate asks the level state whether shooting is on, and a press then leads to
 * TryShoot, which spends a bullet and launches a projectile. Reload is a separate routine that
 * only swaps magazine objects; the count is restored through BulletClipHandler's Refill. Construct
 * must run first, since it sets the recoil's rest position and the references that both paths use.
 */
#include "modes/velkin/weapons/player_weapon.h"

#include "engine/animation/tween_sequence.h"
#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/input/input_state.h"
#include "engine/particles/line_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "modes/velkin/hud/bullet_clip_view.h"
#include "modes/velkin/levels/level_state.h"
#include "modes/velkin/player/flipper.h"
#include "modes/velkin/weapons/projectile.h"
#include "shell/effects/camera_shaker_common.h"

namespace tarvelo::velkin {

using namespace engine;

void BulletClipHandler::Construct(int bulletCount, Ref<IBulletClipView> clipView) {
    _bulletCount = bulletCount;
    _clipView = clipView;
    // Starts with a full clip and brings the view into step with it.
    Refill();
}

void BulletClipHandler::Refill() {
    _currentCount = _bulletCount;
    if (_clipView) _clipView->Refill();
}

void BulletClipHandler::Decrease() {
    // The count stops at zero, so an extra call cannot make it negative.
    _currentCount = std::max(_currentCount - 1, 0);
    if (_clipView) _clipView->RemoveBullet();
}

void WeaponClip::Describe(Fields& fields) { fields.Required("rigidbody", _rigidbody); }

void WeaponClip::Construct(Ref<GameObject> parent, IFlipper& flipper) {
    _parent = parent;
    _rigidbody->Object().SetHalfTurn(flipper.FaceRight() ? HalfTurn::None : HalfTurn::AboutY);
}

void WeaponClip::Release() {
    // Detached first, so the falling magazine no longer moves with the hand.
    Object().SetParent(nullptr);
    _rigidbody->SetType(BodyType::Dynamic);
}

// Seats the magazine exactly on its parent by clearing offset, angle and half turn, including the
// turn that Construct may have set. The body becomes kinematic so that physics does not pull it
// out of the gun.
void WeaponClip::Stick() {
    Object().SetParent(_parent, Keep::LocalPose);
    Object().SetLocalPosition({});
    Object().SetLocalAngle(0);
    Object().SetHalfTurn(HalfTurn::None);
    _rigidbody->SetType(BodyType::Kinematic);
}

void PlayerWeapon::Describe(Fields& fields) {
    fields.Required("shootPoint", _shootPoint);
    fields.Required("shootDirection", _shootDirection);
    fields.Required("aimRayHandler", _aimRayHandler);
    fields.Required("projectileTemplate", _projectileTemplate);
    fields.Required("gunFireParticle", _gunFireParticle);
    fields.Required("shellsParticle", _shellsParticle);
    fields.Required("smokeParticle", _smokeParticle);
    fields.Required("weaponClip", _weaponClip);
    fields.Required("clipPoint", _clipPoint);
    fields.Optional("recoilPower", _recoilPower);
    fields.Optional("clipGrabDelay", _clipGrabDelay);
    fields.Optional("clipReleaseDelay", _clipReleaseDelay);
    fields.Optional("clipSpawnDelay", _clipSpawnDelay);
    fields.Optional("clipStickDelay", _clipStickDelay);
}

void PlayerWeapon::Construct(Ref<ICurrentState> currentState, int bulletsOnLevel, Ref<IBulletClipView> bulletClipView,
                             Ref<GameObject> clipGrabPoint, IFlipper& flipper) {
    // The rest position is taken once, before any recoil has moved the gun.
    _xAxis = Object().LocalPosition().X;
    // Kept as a raw pointer and read again in Reload, so the flipper must outlive this weapon.
    _flipper = &flipper;
    _currentState = currentState;
    _clipGrabPoint = clipGrabPoint;
    _weaponClip->Construct(_clipPoint, flipper);
    _aimRayHandler.Construct(_shootPoint, _shootDirection);
    _bulletClipHandler.Construct(bulletsOnLevel, bulletClipView);
    SetActiveLine(false);
}

// False until Construct has supplied a state, which keeps OnLateUpdate from firing or aiming
// before then.
bool PlayerWeapon::CanShoot() const { return _currentState && _currentState->CurrentState() == LevelState::Shoot; }

void PlayerWeapon::OnLateUpdate() {
    const bool canShoot = CanShoot();
    if (canShoot && Input().WasPointerPressed()) TryShoot();
    SetActiveLine(canShoot);
    if (canShoot) _aimRayHandler.Aim();
}

void PlayerWeapon::SetActiveLine(bool isActive) const {
    const Ref<LineRenderer> line = _aimRayHandler.LineOfSight();
    // The enabled flag is written only when it changes, as this runs in each late update.
    if (line && line->IsEnabled() != isActive) line->SetEnabled(isActive);
}

void PlayerWeapon::TryShoot() {
    // An empty clip ends the shot before the projectile, the effects or the recoil.
    if (_bulletClipHandler.BulletCount() <= 0) return;

    const Vec2 origin = _shootPoint->Position();
    const Ref<PlayerProjectile> projectile = Instantiate(_projectileTemplate, origin);
    projectile->Launch(_shootDirection->Position() - origin);

    _gunFireParticle->Play();
    _shellsParticle->Play();
    _smokeParticle->Play();
    _bulletClipHandler.Decrease();
    if (const Ref<shell::CameraShakerCommon> shaker = shell::CameraShakerCommon::Instance()) shaker->Shake();

    // A recoil still under way is completed first, so that two sequences do not move the gun at
    // once.
    if (_sequence) TweenFactory::Complete(_sequence);
    TweenSequence& recoil = Tweens().Sequence();
    // Both moves aim at positions measured from the stored rest X, not from where the gun is now,
    // so rapid fire does not make it drift. With rest at 0.5 and power -0.2 the gun goes to 0.3
    // and back to 0.5, in 0.2 seconds altogether.
    recoil.Then(Tweens().LocalMoveX(Object(), _xAxis + _recoilPower, Duration))
        .Then(Tweens().LocalMoveX(Object(), _xAxis, Duration))
        .ThenCall([this] { _sequence = nullptr; });
    _sequence = recoil;
}

void PlayerWeapon::OnReload() { StartCoroutine(Reload()); }

// Moves the old magazine to the hand, drops it, makes a new one in the hand and seats that in the
// gun. With the default delays this takes 0.8 seconds. Shooting is not blocked meanwhile.
Routine PlayerWeapon::Reload() {
    co_await RealSeconds(_clipGrabDelay);
    const Ref<WeaponClip> old = _weaponClip;
    if (!old) co_return;
    old->Object().SetParent(_clipGrabPoint, Keep::LocalPose);
    co_await RealSeconds(_clipReleaseDelay);
    old->Release();
    co_await RealSeconds(_clipSpawnDelay);

    // The dropped magazine serves as the pattern for the next one. Release has made it dynamic by
    // now, which is why the copy's body is set to kinematic below.
    const Ref<GameObject> copy = Instantiate(old->Object(), _clipGrabPoint);
    copy->SetPosition(_clipGrabPoint->Position());
    copy->SetLocalAngle(0);
    _weaponClip = copy->GetComponent<WeaponClip>();
    _weaponClip->Rigidbody()->SetType(BodyType::Kinematic);
    // Gives the copy the parent that Stick will use, and the facing the runner has at this moment.
    _weaponClip->Construct(_clipPoint, *_flipper);
    co_await RealSeconds(_clipStickDelay);
    // Looked up again after the wait, since the reference may have become empty.
    if (_weaponClip) _weaponClip->Stick();
}

}  // namespace tarvelo::velkin
