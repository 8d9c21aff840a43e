/*
 * Drops a bomb that goes off once, at its first contact. Construct starts the fall, the collision
 * handler leads to Explode, and Explode pushes the bodies in reach at once while a coroutine deals
 * the damage collider by collider. Push and damage share one overlap query, so what is flung out
 * of reach by the blast is still harmed. The object stays active until the last collider has had
 * its turn and the effect's duration has then passed.
 */
#include "modes/zorpfling/weapons/dron_bomb.h"

#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "modes/zorpfling/drones/destructable.h"
#include "modes/zorpfling/drones/dron_weapon.h"

namespace tarvelo::zorpfling {

using namespace engine;

namespace {

constexpr float FirstHarm = 0.1F;  // seconds of real time
constexpr float NextHarm = 0.15F;
constexpr float NoDirection = 0.00001F;

}  // namespace

void DronBomb::Describe(Fields& fields) {
    fields.Optional("damage", _damage);
    fields.Optional("forceThrow", _forceThrow);
    fields.Optional("force", _force);
    fields.Optional("radius", _radius);
    fields.Required("explosionBombFX", _explosionBombFX);
    fields.Required("model", _model);
    fields.Required("collider", _collider);
    fields.Required("rigidbody", _rigidbody);
}

void DronBomb::Construct(IDronWeapon& dronWeapon) {
    _dronWeapon = &dronWeapon;
    _rigidbody->AddImpulse({0, -_forceThrow});
}

void DronBomb::OnCollisionEnter(const Collision& /*collision*/) {
    if (!_hasExploded) Explode();
}

void DronBomb::Explode() {
    if (_dronWeapon != nullptr) _dronWeapon->PlayCameraShake();
    _hasExploded = true;
    const Vec2 centre = Object().Position();
    std::vector<Ref<Collider>> inReach = Physics().OverlapCircle(centre, _radius, {LayerMask::All(), Triggers::Skip});
    std::vector<Ref<RigidBody>> bodies;
    for (const auto& collider : inReach) {
        const Ref<RigidBody> body = collider->Body();
        // Colliders without a body are not pushed, but they stay in inReach and can still be
        // harmed.
        if (body && body != _rigidbody) bodies.push_back(body);
    }
    _explosionBombFX->Play();
    _collider->SetEnabled(false);
    _model->SetActive(false);
    _rigidbody->SetType(BodyType::Kinematic);
    _rigidbody->SetVelocity({});
    for (const auto& body : bodies) {
        const Vec2 way = body->Object().Position() - centre;
        const float squared = way.SquaredLength();
        // A body at the very centre gives no direction to push in, and the division below would
        // run towards infinity.
        if (squared < NoDirection * NoDirection) continue;
        // With a force of 10, a body 2 units away gets 10 / 4 = 2.5, and one 1 unit away gets 10.
        body->AddImpulse(way.Normalized() * (_force / squared));
    }
    StartCoroutine(HarmInTurn(std::move(inReach)));
}

Routine DronBomb::HarmInTurn(std::vector<Ref<Collider>> colliders) {
    co_await RealSeconds(FirstHarm);
    // The waits leave time for a collider to go, hence the fresh test of each reference. Entries
    // with nothing to harm cost their wait too: ten of them take 0.1 + 10 * 0.15 = 1.6 seconds.
    for (const auto& collider : colliders) {
        if (collider) {
            if (const auto target = collider->Object().GetComponent<IDestructable>()) {
                target->OnCollided(nullptr, DamageType::Explosion, _damage);
            }
        }
        co_await RealSeconds(NextHarm);
    }
    Tweens().DelayedCall(_explosionBombFX->Settings.Duration, [this] { Object().SetActive(false); });
}

}  // namespace tarvelo::zorpfling
