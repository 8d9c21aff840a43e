/*
 * Turns repeated requests to shoot into timed volleys of pooled bullets. A weapon passes Shoot to
 * its shooter, which starts one firing coroutine on the weapon and ignores further requests until
 * Stop. Each volley takes bullets from the pool, launches them from the shoot point and then has
 * the animator play its effects. Construct must come first: it builds the pool and works out
 * damage and cooldown from the config and the saved level.
 */
#include "modes/grimhold/weapons/fire_weapon_presenter.h"

#include "engine/animation/tweens.h"
#include "engine/content/content_library.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "shell/effects/camera_shaker_common.h"

namespace tarvelo::grimhold {

using namespace engine;

void FireArmAnimator::Describe(Fields& fields) {
    fields.Optional("fireball", _fireball);
    fields.Optional("usedShellFX", _usedShellFX);
    fields.Optional("model", _model);
    fields.Optional("power", _power);
}

void FireArmAnimator::Construct(const shell::WeaponData& /*data*/, Component& owner) {
    _owner = owner;
    // The resting X is taken once, before any kick, so that each shot returns to the same place.
    if (_model) _xAxis = _model->LocalPosition().X;
}

void FireArmAnimator::OnShooted() {
    if (_fireball) _fireball->Play();
    if (_usedShellFX) _usedShellFX->Play();
    if (!_model || !_owner) return;
    // Finishes the kick still running from the last shot, so that two tweens don't move the model
    // at once.
    TweenFactory::CompleteOn(_model);
    // Measured from the stored rest and not from the current X, so quick shots don't add up. With
    // a rest of 1.0 and the default power of -0.2 the model jumps to 0.8 and slides back to 1.0 in
    // 0.2 seconds.
    _model->SetLocalPosition({_xAxis + _power, _model->LocalPosition().Y});
    _sequence = _owner->Tweens().LocalMoveX(_model, _xAxis, Duration * 2);
}

void Shooter::Describe(Fields& fields) {
    fields.Required("shootPoint", _shootPoint);
    fields.Required("shootDirection", _shootDirection);
    fields.Optional("bulletsContainer", _bulletsContainer);
    fields.Optional("bulletsSpread", _bulletsSpread);
    fields.Optional("canCameraShake", _canCameraShake);
}

void Shooter::Construct(const Template<BulletPresenter>& bullet, Ref<GameObject> container, IFireArmAnimator& animator,
                        FireWeaponPresenter& coroutine, const std::vector<Ref<Collider>>& own,
                        shell::ISetupOwnCollidersIgnore& collidersIgnore, int count) {
    _animator = &animator;
    _coroutine = &coroutine;
    // Without a container of its own the shooter gives the pool the weapon's object instead.
    GameObject& idle = _bulletsContainer ? *_bulletsContainer : coroutine.Object();
    _bulletsPool = std::make_unique<BulletsPool>(bullet, idle, container, own, collidersIgnore, count);
}

void Shooter::Shoot() {
    // PlayerAttacker asks on every physics step while it has a target; this lets the first request
    // through and drops the rest until Stop clears _current.
    if (_current || _hasBusy) return;
    _hasBusy = true;
    _current = _coroutine->StartCoroutine(Firing());
    _coroutine->StartCoroutine(Busy());
}

Routine Shooter::Busy() {
    co_await Seconds(_cooldown);
    _hasBusy = false;
}

Routine Shooter::Firing() {
    // The wait applies to the first shot after a Stop. With a cooldown of 0.5 the volleys come
    // about 0.3, 0.8 and 1.3 seconds after the start.
    if (_firstShot) {
        co_await Seconds(Delay);
        _firstShot = false;
    }
    const float cooldown = _cooldown;
    for (;;) {
        Volley();
        co_await Seconds(cooldown);
    }
}

void Shooter::Volley() {
    const int count = _bulletsSpread ? SpreadCount : 1;
    for (int i = 0; i < count; ++i) {
        IBullet* bullet = nullptr;
        // When the pool has no bullet to give, that one is skipped, while the effects below still
        // play.
        if (_bulletsPool->TryGetBullet(bullet)) Launch(*bullet, i);
    }
    _animator->OnShooted();
}

void Shooter::Launch(IBullet& bullet, int index) const {
    // Runs for each bullet, so a full spread asks for three shakes.
    if (_canCameraShake) {
        if (const auto shaker = shell::CameraShakerCommon::Instance()) shaker->Shake();
    }
    Vec2 aim = _shootDirection->Position();
    // Index 0 keeps the aim as it is. For an aim at Y 100 the three bullets of a spread get 100,
    // 130 and 70.
    if (index == 1) aim.Y += SpreadPower;
    if (index == 2) aim.Y -= SpreadPower;
    bullet.Launch(_shootPoint->Position(), aim, _damage);
}

void Shooter::Stop() {
    if (!_current) return;
    _coroutine->StopCoroutine(_current);
    _current = nullptr;
    _hasBusy = false;
    // Makes the next target wait out the opening delay again.
    _firstShot = true;
}

void FireWeaponPresenter::Describe(Fields& fields) {
    Entity::Describe(fields);
    fields.Required("shooter", _shooter);
    fields.Required("config", _config);
    fields.Optional("animator", _animator);
    fields.Optional("bulletsContainer", _bulletsContainer);
    fields.Optional("upgradeConfig", _upgradeConfig);
}

void FireWeaponPresenter::Construct(shell::WeaponData& data, Ref<GameObject> container,
                                    const std::vector<Ref<Collider>>& own,
                                    shell::ISetupOwnCollidersIgnore& collidersIgnore) {
    _data = &data;
    _shooter.Construct(_config->_template, container, _animator, *this, own, collidersIgnore, _config->BulletPoolCount);
    // A damage of zero or less marks a record that hasn't been filled in yet, so it receives the
    // config's base numbers.
    if (data.Damage <= 0) {
        data.Damage = _config->Damage;
        data.Cooldown = _config->Cooldown;
    }
    _damageValue = _config->Damage;
    _cooldownValue = _config->Cooldown;
    // The level is replayed from the config's base each time. With damage 1, cooldown 0.5 and
    // steps of 0.5 and 0.05, level 2 gives damage 2 and cooldown 0.4.
    for (int level = 0; level < data.Level; ++level) UpgradeStats();
    _shooter.SetValues(_damageValue, _cooldownValue);
    _animator.Construct(data, *this);
}

// Adds one step to the working values and hands them to the shooter. The saved level isn't changed
// here, and it is the level that Construct replays.
void FireWeaponPresenter::UpgradeStats() {
    if (_upgradeConfig) {
        _damageValue += _upgradeConfig->DamageMultiplier;
        _cooldownValue -= _upgradeConfig->CooldownMultiplier;
    }
    _shooter.SetValues(_damageValue, _cooldownValue);
}

void FireWeaponPresenter::Enable() {
    Object().SetActive(true);
    if (_bulletsContainer) _bulletsContainer->SetActive(true);
}

void FireWeaponPresenter::Disable() {
    // Stopping clears _current; if it stayed set, Shoot would turn away every request after the
    // weapon is enabled again.
    _shooter.Stop();
    Object().SetActive(false);
    if (_bulletsContainer) _bulletsContainer->SetActive(false);
}

}  // namespace tarvelo::grimhold
