/*
 * Flies, lands and recycles a fixed set of bullets. The pool hands out a bullet whose object is
 * switched off, Launch switches it on and pushes it, and the trigger event passes through
 * BulletPresenter to OnHit, which deals the damage and decides whether the flight ends. Two flags
 * are at work: the object's active state tells the pool what is free, while _isPutAway tells OnHit
 * whether a touch still counts.
 */
#include "modes/grimhold/weapons/bullet_presenter.h"

#include "engine/content/content_library.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/trail_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "modes/grimhold/player/player_presenter.h"
#include "shell/toolkit/setup_own_colliders_ignor.h"

namespace tarvelo::grimhold {

using namespace engine;

Bullet::Bullet(const BulletConfig& config, RigidBody& rigidbody, GameObject& container, Ref<GameObject> entityParent,
               Ref<TrailRenderer> trail, BulletPresenter& coroutine)
    : _config(config),
      _rigidbody(rigidbody),
      _container(container),
      _entityParent(std::move(entityParent)),
      _trail(std::move(trail)),
      _coroutine(coroutine),
      _pierceCount(config.Pierce) {}

void Bullet::Launch(Vec2 start, Vec2 aimPoint, float damage) {
    GameObject& bullet = _coroutine.Object();
    bullet.SetActive(true);
    _isPutAway = false;
    Damage = damage;
    bullet.SetParent(_entityParent);
    // The angle is that of the line from the target back to the start: a shot from (0, 0) to (5,
    // 0) is turned along (-5, 0) while it flies towards +x.
    bullet.SetWorldPose(start, (start - aimPoint).Angle());
    // Cleared after the move, or the trail would draw a streak from the old place to the new
    // start.
    if (_trail) _trail->Clear();
    // AddImpulse adds to the present velocity, so what is left of it has to go first.
    _rigidbody->SetVelocity({});
    // The direction is not normalised, so a farther aim point gives a faster bullet: at Speed
    // 0.15, 10 units away gives an impulse of 1.5 and 20 units gives 3.
    _rigidbody->AddImpulse((aimPoint - start) * _config.Speed);
}

void Bullet::OnHit(Collider& other) {
    // Once put away it hits nothing more, even in the frame before it is gone.
    if (_isPutAway) return;
    // The search goes up through the parents because the collider may sit on a child of the unit.
    // An entity that is no IStats is treated like a wall.
    const auto stats = other.Object().GetComponentInParent<Entity<EnemyType>>();
    auto* unit = stats ? dynamic_cast<IStats*>(stats.Get()) : nullptr;
    if (unit != nullptr) {
        unit->StatsDamage().TakeDamage(Damage, _config.ThrowPower);
        _coroutine.PlayEffect(_coroutine.BulletExplosion(), other.Object());
        if (stats->Type() == EnemyType::Boss) {
            Disable();
            return;
        }
        // The count before this hit decides. With Pierce 3 the hits see 3, 2 and 1, and the third
        // ends the flight; with Pierce 1 or 0 the first does.
        const int before = _pierceCount--;
        if (before < 2) Disable();
        return;
    }
    _coroutine.PlayEffect(_coroutine.BulletDecal(), nullptr);
    Disable();
}

// Marks the bullet as spent and refills its pierce count at once, but the object goes off a frame
// later if it can. Until then it is still active, so the pool does not hand it out.
void Bullet::Disable() {
    _isPutAway = true;
    _pierceCount = _config.Pierce;
    _rigidbody->SetVelocity({});
    _coroutine.Object().SetParent(_container);
    // Under an inactive container the coroutine could not run to its end, so the same clean-up is
    // done on the spot.
    if (_container->IsActive()) {
        _coroutine.StartCoroutine(PutAwayNextFrame());
        return;
    }
    if (_trail) _trail->Clear();
    _coroutine.Object().SetActive(false);
    _coroutine.Object().SetLocalPosition({});
}

Routine Bullet::PutAwayNextFrame() {
    co_await NextFrame();
    if (_trail) _trail->Clear();
    _coroutine.Object().SetActive(false);
    _coroutine.Object().SetLocalPosition({});
}

void BulletPresenter::Describe(Fields& fields) {
    Entity::Describe(fields);
    fields.Required("config", _config);
    fields.Required("rigidbody", _rigidbody);
    fields.Optional("bulletDecal", _bulletDecal);
    fields.Optional("bulletExplosion", _bulletExplosion);
    fields.Optional("trailRenderer", _trailRenderer);
    fields.Required("selfCollider", _selfCollider);
}

void BulletPresenter::Construct(GameObject& container, Ref<GameObject> entityParent) {
    _bullet =
        std::make_unique<Bullet>(*_config, *_rigidbody, container, std::move(entityParent), _trailRenderer, *this);
}

void BulletPresenter::OnTriggerEnter(Collider& other) {
    if (_bullet) _bullet->OnHit(other);
}

void BulletPresenter::PlayEffect(const Template<GameObject>& effect, Ref<GameObject> parent) {
    if (!effect) return;
    const Ref<GameObject> made = Instantiate(effect, Object().Position(), 0, parent);
    if (const auto particles = made->GetComponentInChildren<ParticleSystem>()) particles->Play();
}

BulletsPool::BulletsPool(const Template<BulletPresenter>& bullet, GameObject& container, Ref<GameObject> entityParent,
                         const std::vector<Ref<Collider>>& own, shell::ISetupOwnCollidersIgnore& collidersIgnore,
                         int count) {
    std::vector<Ref<Collider>> colliders;
    for (int i = 0; i < count; ++i) {
        const Ref<BulletPresenter> made = Instantiate(bullet, container);
        colliders.push_back(made->SelfCollider());
        made->Construct(container, entityParent);
        made->Object().SetPosition({});
        made->Object().SetActive(false);
        _bulletsPool.push_back(made);
    }
    // The bullets and the shooter's own colliders go in as one list, so the call has to wait until
    // the loop has made every bullet.
    colliders.insert(colliders.end(), own.begin(), own.end());
    collidersIgnore.SetIgnoreOwnCollisions(colliders, true);
}

// Nothing is reserved here: until Launch switches the bullet on, another call returns the same
// one. With none free, the caller's pointer is left untouched.
bool BulletsPool::TryGetBullet(IBullet*& bullet) {
    for (const Ref<BulletPresenter>& presenter : _bulletsPool) {
        if (presenter && !presenter->Object().IsActiveSelf()) {
            bullet = &presenter->GetBullet();
            return true;
        }
    }
    return false;
}

}  // namespace tarvelo::grimhold
