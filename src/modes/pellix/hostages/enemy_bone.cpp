/*
 * Moves one set of bones by the poses of another. A bone passes Initialize, Activate and
 * Deactivate on to the components beside it, and the transform provider among them copies its own
 * pose to a target at each physics step. Physics bones and follow bones give that provider
 * different targets, and a physics bone also hits what it runs into.
 */
#include "modes/pellix/hostages/enemy_bone.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "modes/pellix/weapons/hittable.h"
#include "shell/toolkit/coroutine_extension.h"

namespace tarvelo::pellix {

using namespace engine;

void EnemyBoneTransformProvider::Activate() {
    _isActive = true;
    shell::CoroutineExtension::Restart(Provide(), *this, _coroutine);
}

void EnemyBoneTransformProvider::Deactivate() {
    _isActive = false;
    shell::CoroutineExtension::Stop(_coroutine, *this);
}

void EnemyBoneTransformProvider::OnEnable() {
    // The flag outlives a spell of being switched off: a provider activated while its object is
    // off starts copying once the object comes on.
    if (_isActive) shell::CoroutineExtension::Restart(Provide(), *this, _coroutine);
}

Routine EnemyBoneTransformProvider::Provide() {
    while (true) {
        co_await NextFixedStep();
        if (_bone) _bone->SetWorldPose(Object().Position(), Object().Angle());
    }
}

void EnemyBoneBase::Initialize() {
    _extraComponents = Object().GetComponents<EnemyBoneComponent>();
    for (const auto& component : _extraComponents) component->Initialize();
}

void EnemyBoneBase::Activate() {
    for (const auto& component : _extraComponents) component->Activate();
}

void EnemyBoneBase::Deactivate() {
    for (const auto& component : _extraComponents) component->Deactivate();
}

void EnemyPhysicsBone::Describe(Fields& fields) { fields.Required("pairBone", _pairBone); }

void EnemyPhysicsBone::Initialize() {
    EnemyBoneBase::Initialize();
    _provider = Object().GetComponent<EnemyBoneTransformProvider>();
    _provider->SetTrackableBone(_pairBone);
}

void EnemyPhysicsBone::OnCollisionEnter(const Collision& collision) {
    const auto target = collision.OtherObject.GetComponent<IHittable>();
    const auto body = Object().GetComponent<RigidBody>();
    // The blow carries this body's own velocity, not the relative velocity of the collision.
    if (target && body) target->GetHit(body->Velocity());
}

void EnemyFollowBone::Describe(Fields& fields) { fields.Required("physicsBone", _physicsBone); }

void EnemyFollowBone::Initialize() {
    EnemyBoneBase::Initialize();
    _provider = Object().GetComponent<EnemyBoneTransformProvider>();
    // The follow bone drives the physics body, so a ragdoll starts from the pose last animated.
    _provider->SetTrackableBone(_physicsBone);
}

}  // namespace tarvelo::pellix
