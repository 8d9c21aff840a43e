/*
 * Fires volleys on a cooldown for as long as its coroutine runs, and leaves the count of rounds to
 * the Reloader. Shoot starts the Volley loop, Stop ends it and starts a reload, and the loop ends
 * itself in the same way when the gun is empty. _currentAttack marks a running loop and _hasBusy
 * the cooldown since the last Shoot. Construct builds the reloader and the bullet pool from the
 * described fields, so Describe goes first and firing after both.
 */
#include "modes/tolvern/weapons/player_weapon.h"

#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "modes/tolvern/player/player_animator.h"
#include "modes/tolvern/scene/interfaces.h"
#include "modes/tolvern/weapons/bullet_presenter.h"
#include "shell/toolkit/coroutine_host.h"

namespace tarvelo::tolvern {

using namespace engine;

namespace {

// A volley's shake: seconds, swings and strength.
constexpr float ShakeTime = 0.2F;
constexpr float ShakeVibrato = 5;
constexpr float ShakeStrength = 0.08F;

}  // namespace

PlayerWeapon::PlayerWeapon() = default;
PlayerWeapon::~PlayerWeapon() = default;

void PlayerWeapon::Describe(Fields& fields) {
    fields.Required("bulletTemplate", _bulletTemplate);
    fields.Required("bulletsContainer", _bulletsContainer);
    fields.Required("shootPoint", _shootPoint);
    fields.Required("shootDirection", _shootDirection);
    fields.Required("colliders", _colliders);
    fields.Optional("bulletsSpread", _bulletsSpread);
    fields.Optional("ammoCapacity", _ammoCapacity);
    fields.Optional("bulletsPoolCount", _bulletsPoolCount);
    fields.Optional("cooldown", _cooldown);
    fields.Optional("damage", _damage);
    fields.Optional("reloadDuration", _reloadDuration);
}

void PlayerWeapon::Construct(Ref<GameObject> parent, PlayerAnimator& animator, IPlayerAim& aim, IAmmoView& ammoView,
                             shell::ICoroutine& coroutine, ICameraShaker& cameraShaker, IPlayer& player) {
    _reloader = std::make_unique<tolvern::Reloader>(_ammoCapacity, animator, aim, ammoView, coroutine);
    _animator = &animator;
    _coroutine = &coroutine;
    _cameraShaker = &cameraShaker;
    _player = &player;
    _bulletPool.emplace(_bulletTemplate, _bulletsContainer, parent, _colliders, _collidersIgnor, _bulletsPoolCount);
}

void PlayerWeapon::Shoot() {
    if (_currentAttack || _hasBusy || _player->IsDead()) return;

    if (_reloader->AmmoCapacity == 0) {
        _reloader->Reload(_reloadDuration);
    } else {
        // Firing calls off a reload under way, so rounds are not put back while they are spent.
        _reloader->StopReload();
    }
    // Outlasts Stop: lifting and pressing again quickly cannot beat the cooldown.
    _hasBusy = true;
    _currentAttack = _coroutine->StartCoroutine(Volley());
    Tweens(this).DelayedCall(_cooldown, [this] { _hasBusy = false; });
}

Routine PlayerWeapon::Volley() {
    while (true) {
        // Checked after the cooldown, so the last volley's wait passes before the loop starts a
        // reload by itself.
        if (_reloader->AmmoCapacity == 0) {
            // As `Stop`, from inside.
            _currentAttack = nullptr;
            _reloader->Reload(_reloadDuration);
            co_return;
        }
        const int count = _bulletsSpread ? SpreadCount : 1;
        for (int spread = 0; spread < count; ++spread) Launch(spread);

        _cameraShaker->Shake(ShakeTime, ShakeVibrato, ShakeStrength);
        _animator->PlayShoot();
        // One round for a volley, not for a bullet: 8 rounds with the spread ask the pool for 24
        // bullets.
        _reloader->OnShooted();
        co_await Seconds(_cooldown);
    }
}

void PlayerWeapon::Launch(int spreadIndex) const {
    Ref<BulletPresenter> bullet;
    // With no bullet free this one is left out; the volley still costs its round.
    if (!_bulletPool->TryGetBullet(bullet)) return;

    Vec2 target = _shootDirection->Position();
    // Index 0 flies at the aim point itself. With that point at (100, 0), index 1 aims at (100,
    // 30) and index 2 at (100, -30).
    if (spreadIndex == 1) target.Y += SpreadPower;
    if (spreadIndex == 2) target.Y -= SpreadPower;
    bullet->Bullet().Launch(_shootPoint->Position(), target, _damage);
}

void PlayerWeapon::Stop() {
    // Without a running volley nothing is stopped and no reload begins.
    if (!_currentAttack) return;
    _coroutine->StopCoroutine(_currentAttack);
    _currentAttack = nullptr;
    _reloader->Reload(_reloadDuration);
}

void PlayerWeapon::StopOnDie() {
    // Comes before the check, since a reload can be running when no volley is.
    _reloader->StopReload();
    if (!_currentAttack) return;
    _coroutine->StopCoroutine(_currentAttack);
    _currentAttack = nullptr;
}

void PlayerWeapon::ResumeReload() {
    if (!HasMaxAmmo() && !_reloader->IsRunning()) _reloader->Reload(_reloadDuration);
}

void PlayerAttacker::Describe(Fields& fields) { fields.Required("weapon", _weapon); }

}  // namespace tarvelo::tolvern
