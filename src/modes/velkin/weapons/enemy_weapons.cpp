/*
 * Runs two enemy weapons that share a timed pause. One launches a projectile from its shoot point;
 * the other switches on a hit area that stays armed until the runner touches it, then shrinks the
 * bone that draws the beam. Shoot does not test CanShoot in either weapon, so that flag is for the
 * caller to respect. Construct has to come before Shoot, as it stores the callbacks and puts the
 * beam in its starting state.
 */
#include "modes/velkin/weapons/enemy_weapons.h"

#include <algorithm>

#include "engine/animation/skeleton/animator.h"
#include "engine/content/fields.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "modes/velkin/player/player_character_presenter.h"
#include "modes/velkin/weapons/projectile.h"

namespace tarvelo::velkin {

using namespace engine;

namespace {

constexpr float RetractedScale = 0.1F;

}  // namespace

// Both parameters are taken by value because the routine outlives the call that starts it.
// CanShoot is already true again when the callback runs, so the callback may fire at once.
Routine EnemyWeapon::TemporaryDisable(float delay, std::function<void()> onCanShootCallback) {
    CanShoot = false;
    co_await RealSeconds(delay);
    CanShoot = true;
    if (onCanShootCallback) onCanShootCallback();
}

void SpeakerManWeapon::Describe(Fields& fields) {
    fields.Required("projectileTemplate", _projectileTemplate);
    fields.Required("shootPoint", _shootPoint);
    fields.Required("shootDirection", _shootDirection);
    fields.Optional("enableShootDelay", _enableShootDelay);
}

void SpeakerManWeapon::Construct(Ref<Animator> skeletonAnimation, std::function<void()> onShootCallback) {
    // The two-argument Construct hides the base one instead of overriding it, so the base must be
    // called by name to set SkeletonAnimation.
    EnemyWeapon::Construct(skeletonAnimation);
    _onShootCallback = std::move(onShootCallback);
}

void SpeakerManWeapon::Shoot() {
    if (_onShootCallback) _onShootCallback();
    const Vec2 origin = _shootPoint->Position();
    const Ref<BossProjectile> projectile = Instantiate(_projectileTemplate, origin);
    // The offset is passed with its length intact, and that length scales the projectile's speed.
    projectile->Launch(_shootDirection->Position() - origin);
}

void SpeakerManWeapon::DisableShoot(std::function<void()> onCanShootCallback) {
    StartCoroutine(TemporaryDisable(_enableShootDelay, std::move(onCanShootCallback)));
}

void ToiletWeapon::Describe(Fields& fields) {
    fields.Optional("boneScaleX", _boneScaleX);
    fields.Required("collider", _collider);
    fields.Optional("enableShootDelay", _enableShootDelay);
}

void ToiletWeapon::Construct(Ref<Animator> skeletonAnimation, const std::string& laserBone,
                             std::function<void()> onShootCallback) {
    EnemyWeapon::Construct(skeletonAnimation);
    _skeletonAnimation = skeletonAnimation;
    _laserBone = laserBone;
    // The area stays harmless until Shoot enables it.
    _collider->SetEnabled(false);
    // A missing bone is tolerated: the scale is left alone here and DisableLaser ends at once.
    _bone = skeletonAnimation->FindBone(laserBone);
    if (_bone) _bone->SetLocalScale({_boneScaleX, _bone->LocalScale().Y});
    OnShootCallback = std::move(onShootCallback);
}

void ToiletWeapon::Shoot() {
    if (OnShootCallback) OnShootCallback();
    _collider->SetEnabled(true);
}

void ToiletWeapon::OnTriggerEnter(Collider& other) {
    // One Shoot gives at most one hit, because the first contact with the runner switches the area
    // off and later contacts stop here.
    if (!_collider->IsEnabled()) return;
    const Ref<PlayerCharacterPresenter> player = other.Object().GetComponent<PlayerCharacterPresenter>();
    if (!player) return;
    player->GetHit(_collider->Object().Position());
    _collider->SetEnabled(false);
    WasShot = true;
    StartCoroutine(DisableLaser());
}

// Takes off a share of the width equal to the frame's seconds, so the shrinking slows as it goes.
// From 2.5 at 60 frames a second it takes about 3.2 seconds to reach 0.1, where it snaps to zero;
// without that cut-off it would only creep towards zero. The clamp keeps a frame longer than a
// second from turning the scale negative.
Routine ToiletWeapon::DisableLaser() {
    while (_bone) {
        const Vec2 scale = _bone->LocalScale();
        if (scale.X <= RetractedScale) {
            _bone->SetLocalScale({0, scale.Y});
            co_return;
        }
        _bone->SetLocalScale({scale.X * (1 - Clamp01(Time().Delta())), scale.Y});
        co_await NextFrame();
    }
}

void ToiletWeapon::DisableShoot(std::function<void()> onCanShootCallback) {
    StartCoroutine(TemporaryDisable(_enableShootDelay, std::move(onCanShootCallback)));
}

}  // namespace tarvelo::velkin
