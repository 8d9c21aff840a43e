/*
 * Keeps a mounted gun firing from a coroutine whose handle answers IsAttack. Each round launches a
 * pooled bullet, announces it through Fired, and plays the sound and the flash.
 */
#include "sandbox/items/guns/range_static_weapon.h"

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "sandbox/items/guns/bullet.h"
#include "sandbox/scene/spawning/pool_hub.h"

namespace tarvelo::sandbox {

using namespace engine;

void RangeStaticWeapon::Describe(Fields& fields) {
    StaticWeapon::Describe(fields);
    fields.Required("bulletPool", _bulletPool);
    fields.Required("gunBarrel", _gunBarrel);
    fields.Required("shoot", _shoot);
    fields.Required("fireDelay", _fireDelay);
}

void RangeStaticWeapon::StartAttack() {
    // AutoTurret calls this again at each scan that finds a target. A second loop would double the
    // rate of fire and lose the handle of the first.
    if (!IsAttack()) _autoShootRoutine = StartCoroutine(AutoShoot());
}

Routine RangeStaticWeapon::AutoShoot() {
    while (true) {
        Shoot();
        co_await Seconds(_fireDelay);
    }
}

void RangeStaticWeapon::Shoot() const {
    // Listeners get a bullet that is already launched. It returns to the pool later and may be
    // fired again, so a reference kept beyond its flight can mean another shot.
    Fired(Bullet::Fire(*GameComponets()->PoolHub, _bulletPool, *_gunBarrel, Data().Damage));
    _audioSource->PlayOneShot(Data().AuxiliaryClip);
    _shoot->Play();
}

}  // namespace tarvelo::sandbox
