/*
 * Flies a knife along its path and settles what it hits. OnUpdate steps from point to point until
 * the path is used up, then FlyOn leaves the movement to the rigid body. Trigger contacts count in
 * both stages, until _canMove is cleared by a hit that spends the knife or makes it stick.
 */
#include "modes/pellix/weapons/knife/knife_projectile.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "modes/pellix/enemies/toilet_enemy.h"
#include "modes/pellix/levels/point.h"
#include "modes/pellix/weapons/hittable.h"

namespace tarvelo::pellix {

using namespace engine;

namespace {

constexpr float ArrivalDistance = 0.1F;

void PlayToiletHit(const GameObject& target, Vec2 point) {
    if (const auto toilet = target.GetComponent<ToiletEnemy>()) toilet->PlayHit(point);
}

}  // namespace

void HitPoint::Describe(Fields& fields) { fields.Required("point", Point); }

void KnifeProjectile::Describe(Fields& fields) {
    fields.Required("rigidbody", _rigidbody);
    fields.Required("spriteRenderer", _spriteRenderer);
    fields.Required("stickSound", _stickSound);
    fields.Optional("movementSpeed", _movementSpeed);
    fields.Required("enemyLayer", _enemyLayer);
    fields.Required("bossLayer", _bossLayer);
    fields.Required("environmentLayer", _environmentLayer);
}

void KnifeProjectile::Construct(std::vector<Vec2> path) { _path = std::move(path); }

void KnifeProjectile::OnUpdate() {
    if (!_canMove || _reachedLastPoint) return;
    // FlyOn runs once, as it sets the flag that ends these updates.
    _index < _path.size() ? FollowPath() : FlyOn();
}

void KnifeProjectile::FollowPath() {
    // One step a frame, toward the point it is making for, which it faces from where the step has taken it.
    const Vec2 point = _path[_index];
    Object().SetPosition(MoveTowards(Object().Position(), point, _movementSpeed * Time().Delta()));
    const Vec2 way = point - Object().Position();
    // Right on the point there is no direction to face, and it keeps the one it had.
    if (way.SquaredLength() > 0) Object().SetAngle(way.Angle());
    // Close is enough, and at most one point is ticked off in a frame.
    if (way.Length() < ArrivalDistance) ++_index;
}

void KnifeProjectile::FlyOn() {
    _reachedLastPoint = true;
    // The direction comes from the last two points, not from the knife, which may be slightly off
    // the path. For an end of (3, 0), (3, 4) it is (0, 1). With fewer than two points there is no
    // such pair.
    _rigidbody->SetVelocity((_path.back() - _path.at(_path.size() - 2)).Normalized() * _movementSpeed);
    LastPointReached();
}

void KnifeProjectile::OnTriggerEnter(Collider& other) {
    if (!_canMove) return;
    GameObject& target = other.Object();
    // A hit may move the target to another layer.
    const int layer = target.Layer();

    if (_enemyLayer.Contains(layer)) {
        PlayToiletHit(target, Object().Position());
        TryHit(target);
        _canMove = false;
        Destroy(Object());
    }
    if (_environmentLayer.Contains(layer)) {
        TryHit(target);
        StickIn(target);
    }
    if (_bossLayer.Contains(layer)) {
        TryHit(target);
        // A boss object without a HitPoint takes the hit, but the knife does not stick and flies
        // on.
        if (const auto hitPoint = target.GetComponent<HitPoint>()) {
            PlayToiletHit(target, hitPoint->Point->Position());
            StickIn(*hitPoint->Point);
            // Now a child of the point, the knife is moved exactly onto it; in a wall it stays
            // where it struck.
            Object().SetLocalPosition({});
        }
    }
}

void KnifeProjectile::TryHit(const GameObject& target) const {
    if (const auto hittable = target.GetComponent<IHittable>())
        hittable->GetHit(Object().Position() - target.Position());
    // Raised for every hit, even if the target has no IHittable.
    OnHitted();
}

void KnifeProjectile::StickIn(GameObject& target) {
    // Ends both the steps along the path and the handling of further contacts.
    _canMove = false;
    // The body may still carry its speed from FlyOn, which would pull the knife out of its place.
    _rigidbody->SetEnabled(false);
    _spriteRenderer->SetSortingOrder(0);
    _stickSound->Play();
    Object().SetParent(target);
}

}  // namespace tarvelo::pellix
