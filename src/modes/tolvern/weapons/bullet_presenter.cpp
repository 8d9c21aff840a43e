/*
 * Runs a reusable bullet from launch to return. Launch activates the body, puts it at the start
 * point, pushes it once and starts the damage decay; OnTriggerEnter then either hurts an enemy and
 * counts the hit, or disables the bullet on anything else. Disable stops the decay and hangs the
 * body back under its container, where PutAway normally deactivates it a frame later.
 * BulletPresenter is the coroutine host for its Bullet, and Construct has to run before a launch.
 */
#include "modes/tolvern/weapons/bullet_presenter.h"

#include "engine/content/content_library.h"
#include "engine/content/fields.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/trail_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "modes/tolvern/scene/interfaces.h"

namespace tarvelo::tolvern {

using namespace engine;

void BulletConfig::Describe(Fields& fields) {
    fields.Optional("speed", Speed);
    fields.Optional("pierce", Pierce);
    fields.Optional("decreaseMultiply", DecreaseMultiply);
}

Bullet::Bullet(const BulletConfig& config, Ref<RigidBody> rigidbody, Ref<GameObject> container,
               Ref<GameObject> entityParent, Ref<TrailRenderer> trail, shell::ICoroutine& coroutine)
    : _trail(trail),
      _rigidbody(rigidbody),
      _config(config),
      _container(container),
      _entityParent(entityParent),
      _coroutine(coroutine),
      _pierceCount(config.Pierce) {}

// Here direction is a point in the world: the target the bullet is pushed at and turned by.
void Bullet::Launch(Vec2 start, Vec2 direction, float damage) {
    Enable();
    Damage = damage;
    Move(start, direction);
    LookAtDirection(direction);
    _current = _coroutine.StartCoroutine(Decay());
}

void Bullet::Enable() {
    _rigidbody->Object().SetActive(true);
    _isFlying = true;
}

void Bullet::Move(Vec2 start, Vec2 target) {
    GameObject& body = _rigidbody->Object();
    body.SetWorldPose(start, _container->Angle());
    body.SetParent(_entityParent);
    SetDirection(start, target);
}

void Bullet::SetDirection(Vec2 start, Vec2 target) {
    // Not normalised: the farther the target, the faster the bullet.
    _rigidbody->AddImpulse((target - start) * _config.Speed);
}

void Bullet::LookAtDirection(Vec2 target) {
    GameObject& body = _rigidbody->Object();
    // Measured from target to body, so the angle points away from the target. At zero length there
    // is no direction, and the old angle stays.
    const Vec2 away = body.Position() - target;
    if (away.SquaredLength() > 0) body.SetAngle(away.Angle());
}

Routine Bullet::Decay() {
    // Has no end of its own; Disable stops it. With a multiplier of 1, a damage of 1 is down to
    // 0.5 after half a second.
    while (true) {
        Damage -= Clock::FixedDelta * _config.DecreaseMultiply;
        co_await NextFixedStep();
    }
}

bool Bullet::OnCollided(bool disable) {
    // With a pierce of 2 the first hit leaves 1 and the bullet flies on; the second leaves 0 and
    // disables it.
    _pierceCount -= 1;
    if (disable || _pierceCount < 1) {
        Disable();
        return true;
    }
    return false;
}

void Bullet::Disable() {
    // Until it is launched again it hurts no one, though it is out for another frame.
    _isFlying = false;
    if (_current) _coroutine.StopCoroutine(_current);
    _current = nullptr;
    // Refilled here, not in Launch, so the next flight starts with the full count.
    _pierceCount = _config.Pierce;
    _rigidbody->Object().SetParent(_container);
    // Under an inactive container the clearing is done at once instead of in a coroutine.
    if (_container->IsActive()) {
        _coroutine.StartCoroutine(PutAway());
    } else {
        _trail->Clear();
        _rigidbody->Object().SetActive(false);
        _rigidbody->Object().SetLocalPosition({});
    }
}

Routine Bullet::PutAway() {
    co_await NextFrame();
    // If launched again during the wait, the bullet is in use and must not be put away.
    if (_isFlying) co_return;
    _trail->Clear();
    _rigidbody->Object().SetActive(false);
    _rigidbody->Object().SetLocalPosition({});
}

BulletPresenter::BulletPresenter() = default;
BulletPresenter::~BulletPresenter() = default;

void BulletPresenter::Describe(Fields& fields) {
    Entity::Describe(fields);
    fields.Required("config", _config);
    fields.Required("rigidbody", _rigidbody);
    fields.Required("bulletExplosion", _bulletExplosion);
    fields.Required("trailRenderer", _trailRenderer);
    fields.Required("selfCollider", _selfCollider);
    fields.Required("damageType", _damageType);
}

void BulletPresenter::Construct(Ref<GameObject> container, Ref<GameObject> entityParent) {
    // The Bullet keeps references to the config and to this presenter, so it must not outlive
    // either.
    _bullet = std::make_unique<tolvern::Bullet>(*_config, _rigidbody, container, entityParent, _trailRenderer, *this);
}

void BulletPresenter::OnTriggerEnter(Collider& other) {
    if (!_bullet || !_bullet->IsFlying()) return;

    const Ref<IDamagable> damagable = other.Object().GetComponent<IDamagable>();
    // Both are asked for: something that takes damage but is not an enemy entity stops the bullet
    // unhurt.
    if (damagable && other.Object().GetComponent<shell::typed::IEntity<TolvernEnemiesType>>()) {
        damagable->TakeDamage(_bullet->Damage, _damageType);
        PlayHit(other);
        _bullet->OnCollided(false);
        return;
    }
    _bullet->Disable();
}

void BulletPresenter::PlayHit(Collider& other) const {
    // It rides on what it hit, and goes with it.
    const Ref<GameObject> effect = _bulletExplosion.Take(Object().Position(), 0, other.Object());
    if (const Ref<ParticleSystem> particles = effect->GetComponent<ParticleSystem>()) particles->Play();
}

}  // namespace tarvelo::tolvern
