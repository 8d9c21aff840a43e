/*
 * Fires pooled bullets from one coroutine and shows each shot with sound, particles, camera shake
 * and recoil. StartAttack and StopAttack serve a holder and leave a loop in the wanted state
 * alone, while the drag state calls StartAutoShoot and StopAutoShoot directly. A load set through
 * SetFXBullets decides the jet and, on an elemental gun, the material that each bullet carries.
 */
#include "sandbox/items/guns/range_pickable_weapon.h"

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "sandbox/characters/materials/physicle_material_list.h"
#include "sandbox/items/guns/bullet.h"
#include "sandbox/items/guns/gun_motion_state.h"
#include "sandbox/items/weapons/weapon_handler.h"
#include "sandbox/scene/spawning/pool_hub.h"
#include "shell/effects/camera_shaker_common.h"

namespace tarvelo::sandbox {

using namespace engine;

void RangePickableWeapon::Describe(Fields& fields) {
    DescribeGun(fields);
    fields.Required("bulletPool", _bulletPool);
    fields.Required("fireDelay", _fireDelay);
    fields.Optional("shakeMultiplier", _shakeMultiplier);
    fields.Optional("elemental", _elemental);
    fields.Optional("materialType", _materialType);
}

// Kept apart from Describe so that a derived gun can read these fields without having to supply a
// bullet pool.
void RangePickableWeapon::DescribeGun(Fields& fields) {
    PickableWeapon::Describe(fields);
    fields.Required("gunBarrel", _gunBarrel);
    fields.Required("shoot", _shoot);
    fields.Optional("usedShell", _usedShell);
    fields.Optional("fxBullets", _fxBullets);
    fields.Optional("recoilAngel", _recoilAngel);
    fields.Optional("recoilDuration", _recoilDuration);
}

void RangePickableWeapon::StartAttack() {
    // StartAutoShoot restarts a running loop and so shoots at once; without this check, repeated
    // attack calls would outrun the fire delay.
    if (!_autoShootRoutine) StartAutoShoot();
}

void RangePickableWeapon::StopAttack() {
    if (_autoShootRoutine) StopAutoShoot();
}

void RangePickableWeapon::StartAutoShoot() {
    // Ends the old loop first, so that two never fire side by side.
    StopAutoShoot();
    _autoShootRoutine = StartCoroutine(AutoShoot());
}

void RangePickableWeapon::StopAutoShoot() {
    StopCoroutine(std::exchange(_autoShootRoutine, nullptr));
    // The jet is started with each shot but stopped just here and when the load changes.
    if (_fxBullets) _fxBullets->Stop();
}

Routine RangePickableWeapon::AutoShoot() {
    while (true) {
        Shoot();
        if (const auto shaker = shell::CameraShakerCommon::Instance()) shaker->Shake(_shakeMultiplier);
        co_await Seconds(_fireDelay);
    }
}

void RangePickableWeapon::Shoot() {
    ShowShot();
    const Bullet& bullet = Bullet::Fire(*GameComponets()->PoolHub, _bulletPool, *_gunBarrel, Data().Damage);
    // The material is set after the launch, on the bullet just taken from the pool, which may
    // still carry the one from its last use. An elemental gun therefore needs bullets that have a
    // material list.
    if (_elemental) bullet.MaterialList()->SetMaterial(_materialType);
}

void RangePickableWeapon::ShowShot() const {
    _audioSource->PlayOneShot(Data().AuxiliaryClip);
    _shoot->Play();
    if (_usedShell) _usedShell->Emit(1);
    if (_fxBullets) _fxBullets->Play();
    // A gun that is fired while dragged, with no holder, has no handler's recoil to play.
    if (IsPicked()) WeaponHandler()->PlayRecoil(_recoilAngel, _recoilDuration);
}

void RangePickableWeapon::SetFXBullets(Ref<ParticleSystem> particle, PhysicMaterialType materialType) {
    // The old jet has to stop before it is replaced, since StopAutoShoot knows only the current
    // one. The new jet starts with the next shot.
    if (_fxBullets) _fxBullets->Stop();
    _fxBullets = particle;
    _materialType = materialType;
}

void RangePickableWeapon::OnBeginDrag() {
    BeginDrag(std::make_unique<RangeWeaponControlState>(*this, CameraConverter(), _drag));
}

void RangePickableWeapon::Drop() {
    PickableWeapon::Drop();
    StopAutoShoot();
}

void RangePickableWeapon::OnTouch(const Collision& /*collision*/) { _audioSource->PlayOneShot(Data().CrashAudio); }

}  // namespace tarvelo::sandbox
