/*
 * Flies a pooled missile in a straight line and ends it at the first thing that counts as a hit.
 * The shooter calls Construct and then Launch; from there OnFixedUpdate keeps up the speed, and
 * OnTriggerEnter deals the damage and switches the object off, which returns it to its pool.
 */
#include "sandbox/characters/toilets/missile.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "sandbox/characters/control/character_interaction_trigger.h"
#include "sandbox/characters/control/playable_character_mark.h"
#include "sandbox/characters/health/damagable.h"
#include "sandbox/scene/spawning/pool_hub.h"
#include "sandbox/scene/spawning/scripted_background.h"
#include "shell/effects/camera_shaker_common.h"

namespace tarvelo::sandbox {

using namespace engine;

void Missile::Describe(Fields& fields) {
    fields.Required("rigidbody", _rigidbody);
    fields.Required("particlePool", _particlePool);
    fields.Required("speed", _speed);
}

void Missile::Construct(int damage, Ref<Collider> selfCollision, Ref<PoolHub> poolHub) {
    _damage = damage;
    _selfCollision = selfCollision;
    _poolHub = poolHub;
}

void Missile::Launch(Vec2 direction) {
    _direction = direction;
    _isLaunched = true;
    Object().SetAngle(direction.Angle());
    // A direction of (3, 0) and a speed of 4 give a velocity of (12, 0).
    _rigidbody->SetVelocity(direction * _speed);
}

void Missile::OnFixedUpdate() {
    // Set anew at each physics step, so that gravity or a push cannot bend the course.
    if (_isLaunched) _rigidbody->SetVelocity(_direction * _speed);
}

bool Missile::PassesThrough(const Collider& collider) const {
    const GameObject& object = collider.Object();
    // The shooter's own collider is on this list because the missile starts out close to it.
    return _selfCollision.Get() == &collider || object.GetComponent<ScriptedBackground>() ||
           object.GetComponent<CharacterInteractionTrigger>() || object.GetComponent<PlayableCharacterMark>();
}

void Missile::OnTriggerEnter(Collider& other) {
    if (!_isLaunched || PassesThrough(other)) return;

    _poolHub->Spawn(_particlePool, other.ClosestPoint(Object().Position()));
    // A thing that takes no damage, such as a wall, stops the missile all the same.
    if (const auto victim = other.Object().GetComponent<IDamagable>()) {
        victim->ApplyDamage(_damage, Object(), true, DamageType::None, {});
    }
    // This releases the missile to its pool through OnDisable, so it comes after the damage, which
    // names the missile as its source.
    Object().SetActive(false);
    if (const auto shaker = shell::CameraShakerCommon::Instance()) shaker->Shake();
}

}  // namespace tarvelo::sandbox
