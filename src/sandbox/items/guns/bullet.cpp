/*
 * Carries a pooled projectile from launch to despawn and deals its damage on the way. Contacts
 * arrive by two routes: solid collisions go through Strike to Wound, trigger overlaps through
 * PiercedBy to Pierce, and the two leave different marks. Elemental bullets take neither route and
 * do no damage here. Since the object is used again, Launch and Despawn between them must reset
 * whatever one flight leaves behind: the timer, the spared colliders and the _complete flag.
 */
#include "sandbox/items/guns/bullet.h"

#include "engine/content/content_library.h"
#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "sandbox/characters/health/health_part.h"
#include "sandbox/characters/materials/physicle_material_list.h"
#include "sandbox/core/layers.h"
#include "sandbox/items/destruction/destructable_data.h"
#include "sandbox/items/destruction/destructible_obstacle.h"
#include "sandbox/items/destruction/stamp.h"
#include "sandbox/scene/spawning/pool_hub.h"
#include "shell/effects/camera_shaker_common.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

// Smoke particles added for each target pierced.
constexpr int EmiterCount = 3;

// Looks for something to damage on the collider's own object, then on its parent, then on the
// object of its rigid body, and returns the first found. A collider without a body falls back to
// its own object, and a missing parent is skipped.
Ref<IDamagable> PiercedBy(const Collider& collider) {
    const Ref<GameObject> own = collider.Object();
    const Ref<GameObject> body = collider.Body() ? collider.Body()->Object() : *own;
    for (const Ref<GameObject>& object : {own, own->Parent(), body}) {
        if (const auto found = object ? object->GetComponent<IDamagable>() : nullptr) return found;
    }
    return nullptr;
}

}  // namespace

Bullet& Bullet::Fire(PoolHub& poolHub, const ObjectPool& pool, const GameObject& barrel, int damage) {
    // The angle has to be right at the spawn, because Launch takes the direction from it. A barrel
    // whose up axis points right has an up angle of 0, so the bullet is turned to -90 and its own
    // up axis points right too.
    Bullet& bullet = *poolHub.Spawn(pool, barrel.Position(), AngleFrom(barrel))->GetComponent<Bullet>();
    bullet.Construct(poolHub);
    bullet.SetupDamage(damage);
    bullet.Launch();
    return bullet;
}

void Bullet::Describe(Fields& fields) {
    fields.Optional("bulletType", _bulletType);
    fields.Optional("damageType", _damageType);
    fields.Optional("damage", _damage);
    fields.Required("speed", _speed);
    fields.Optional("lifetime", _lifetime);
    fields.Optional("pierce", _pierce);
    fields.Optional("launchOnStart", _launchOnStart);
    fields.Required("body", _rigidbody2D);
    fields.Optional("destructableData", _destructableData);
    fields.Optional("stamp", _stamp);
    fields.Optional("particlePool", _particlePool);
    fields.Optional("smoke", _smoke);
    fields.Optional("materialList", _materialList);
}

void Bullet::Construct(PoolHub& poolHub) { _poolHub = poolHub; }

// Serves bullets that are instantiated directly rather than sent off by Fire.
void Bullet::OnStart() {
    if (_launchOnStart) Launch();
}

void Bullet::Spare(std::span<const Ref<Collider>> colliders) {
    _spared.insert(_spared.end(), colliders.begin(), colliders.end());
    // Goes over the whole list again, so colliders spared earlier stay spared.
    SetSparing(true);
}

void Bullet::SetSparing(bool isSparing) const {
    const Ref<Collider> own = Object().GetComponent<Collider>();
    for (const Ref<Collider>& other : _spared) {
        // A spared object may have gone while the bullet was in flight.
        if (other) own->IgnoreCollision(*other, isSparing);
    }
}

void Bullet::Launch() {
    _complete = false;
    // A timer left from an earlier launch would otherwise end this flight early.
    CancelInvoke(_expiry);
    if (_lifetime > 0) _expiry = Invoke(_lifetime, [this] { Despawn(); });
    _rigidbody2D->SetVelocity(Object().Up() * static_cast<float>(_speed));
}

void Bullet::Despawn() {
    _complete = true;
    CancelInvoke(_expiry);
    if (_smoke) _smoke->Stop();
    // This must come before the list is cleared, or the bullet would still pass through the old
    // colliders on its next flight.
    SetSparing(false);
    _spared.clear();
    PoolHub::Despawn(Object());
}

void Bullet::OnCollisionEnter(const Collision& collision) {
    // One physics step can report several contacts; after the first has spent the bullet, the rest
    // are ignored.
    if (_complete) return;
    if (_bulletType != BulletType::Elemental) Strike(collision);
    if (!_pierce) Despawn();
}

void Bullet::Strike(const Collision& collision) {
    // It has glanced off for the rest of the step.
    Object().SetPosition(collision.Point());

    const Ref<IDamagable> target =
        collision.OtherBody ? collision.OtherBody->Object().GetComponent<IDamagable>() : nullptr;
    // An ordinary bullet that hits something damagable shows no impact, unless that lies on the
    // Hard layer. A tank shell shows one whatever it hits.
    if (!target || collision.OtherObject.Layer() == layers::Hard || _bulletType == BulletType::TankShell) {
        ShowImpact(collision.Point());
    }
    if (target) Wound(*target);
    ShakeIfShell();
}

void Bullet::Wound(IDamagable& target) {
    target.ApplyDamage(_damage, Object(), false, _damageType, Object().Position());
    if (!_stamp) return;

    // A shell stamps with its own data first and then goes on to the stamp below, so an ordinary
    // target gets both, while an obstacle or a vehicle's armour gets just this one.
    if (_bulletType == BulletType::TankShell) {
        target.CriticalDamage(false);
        _stamp->Execute(_destructableData, Vec2{}, Vec2{}, std::nullopt);
    }
    if (const Ref<IDamagable> hit = target; !hit.As<DestructibleObstacle>() && !hit.As<IVehicleArmour>()) {
        _stamp->Execute(_destructableData, target.DestructableData(), Vec2{});
    }
}

void Bullet::OnTriggerEnter(Collider& other) {
    if (_complete || other.IsTrigger()) return;

    const Ref<IDamagable> target = _bulletType != BulletType::Elemental ? PiercedBy(other) : nullptr;
    // Damage comes before the ground check, so a piercing bullet still hurts a damagable object on
    // the Ground layer before it is spent there.
    if (target && !target.As<IVehicleArmour>()) Pierce(*target);
    if (_pierce && other.Object().Layer() == layers::Ground) Despawn();
}

void Bullet::Pierce(IDamagable& target) {
    const Ref<IDamagable> hit = target;
    target.ApplyDamage(_damage, Object(), true, _damageType, Object().Position());
    // The reverse of Wound, which leaves obstacles out: here obstacles and health parts are the
    // ones that get a hole, turned to the bullet's angle.
    if (_stamp && (hit.As<DestructibleObstacle>() || hit.As<HealthPart>())) {
        _stamp->Execute(_destructableData, target.DestructableData(), Object().Position(), Object().Angle());
    }
    if (hit.As<HealthPart>()) target.CriticalDamage(true);

    if (_smoke) {
        _smoke->Play();
        _smoke->Emit(EmiterCount);
    }
    ShakeIfShell();
}

void Bullet::OnTriggerExit(Collider& /*other*/) {
    if (_smoke) _smoke->Stop();
}

void Bullet::ShowImpact(Vec2 point) const {
    if (!_particlePool) return;
    // A bullet that was never given a hub through Construct, such as a plain copy, takes the
    // effect straight from the pool.
    if (_poolHub) {
        _poolHub->Spawn(_particlePool, point);
    } else {
        _particlePool.Take(point);
    }
}

void Bullet::ShakeIfShell() const {
    const auto shaker = shell::CameraShakerCommon::Instance();
    if (shaker && _bulletType == BulletType::TankShell) shaker->Shake();
}

}  // namespace tarvelo::sandbox
