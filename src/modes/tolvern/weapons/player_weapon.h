#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/content/template.h"
#include "engine/core/routine.h"
#include "modes/tolvern/player/player_interfaces.h"
#include "modes/tolvern/weapons/bullets_pool.h"
#include "modes/tolvern/weapons/reloader.h"
#include "shell/toolkit/setup_own_colliders_ignor.h"

namespace tarvelo::engine {
class Collider;
}

namespace tarvelo::tolvern {

class ICameraShaker;
class IPlayer;

/// The gun: volleys of three while the finger is down, one round each, and a reload once it is lifted.
class PlayerWeapon : public engine::Tracked {
public:
    static constexpr int SpreadCount = 3;
    static constexpr float SpreadPower = 30;  // world units in y at the point the middle bullet flies at

    PlayerWeapon();
    ~PlayerWeapon() override;

    void Describe(engine::Fields& fields);
    void Construct(engine::Ref<engine::GameObject> parent, PlayerAnimator& animator, IPlayerAim& aim,
                   IAmmoView& ammoView, shell::ICoroutine& coroutine, ICameraShaker& cameraShaker, IPlayer& player);

    void Shoot();
    /// The finger is lifted, or the gun is empty: the volleys end and the reload begins.
    void Stop();
    /// Death and the win: nothing more, and no reload.
    void StopOnDie();
    /// After a revive, a gun that is not full goes on reloading.
    void ResumeReload();

    bool HasAmmo() const { return _reloader->AmmoCapacity > 0; }
    bool HasMaxAmmo() const { return _reloader->AmmoCapacity == _reloader->MaxAmmoCapacity; }
    bool IsReloading() const { return _reloader->IsReloading; }
    bool IsFiring() const { return static_cast<bool>(_currentAttack); }
    int Ammo() const { return _reloader->AmmoCapacity; }

private:
    engine::Routine Volley();
    void Launch(int spreadIndex) const;

    engine::Template<BulletPresenter> _bulletTemplate;
    engine::Ref<engine::GameObject> _bulletsContainer;
    engine::Ref<engine::GameObject> _shootPoint;
    engine::Ref<engine::GameObject> _shootDirection;
    std::vector<engine::Ref<engine::Collider>> _colliders;
    bool _bulletsSpread = true;
    int _ammoCapacity = 8;
    int _bulletsPoolCount = 20;
    float _cooldown = 1;  // seconds
    float _damage = 1;
    float _reloadDuration = 0.5F;  // seconds of real time for a round

    std::unique_ptr<tolvern::Reloader> _reloader;
    engine::Ref<engine::Coroutine> _currentAttack;
    std::optional<tolvern::BulletsPool> _bulletPool;
    PlayerAnimator* _animator = nullptr;
    shell::SetupOwnCollidersIgnor _collidersIgnor;
    IPlayer* _player = nullptr;
    shell::ICoroutine* _coroutine = nullptr;
    ICameraShaker* _cameraShaker = nullptr;
    bool _hasBusy = false;
};

/// What the aim may ask of the gun.
class PlayerAttacker : public IPlayerAttacker {
public:
    void Describe(engine::Fields& fields);

    bool HasAmmo() const override { return _weapon.HasAmmo(); }
    bool HasMaxAmmo() const override { return _weapon.HasMaxAmmo(); }
    bool IsReloading() const override { return _weapon.IsReloading(); }
    void Attack() override { _weapon.Shoot(); }
    void StopShoot() override { _weapon.Stop(); }
    void StopShootOnDie() { _weapon.StopOnDie(); }

    PlayerWeapon& Weapon() { return _weapon; }

private:
    PlayerWeapon _weapon;
};

}  // namespace tarvelo::tolvern
