/*
 * Switches a set of bodies and an animator in opposite directions, so that the two do not both
 * move the rig. `Initialize` applies the default state and then creates the helper that
 * `SetIgnoreColliders` needs.
 */
#include "shell/toolkit/ragdoll_service.h"

#include "engine/animation/skeleton/animator.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace tarvelo::shell {

using namespace engine;

void RagdollService::Describe(Fields& fields) {
    fields.Optional("isPhysicalByDefault", _isPhysicalByDefault);
    fields.Optional("canPhysicle", _canPhysicle);
    fields.Optional("animator", _animator);
    fields.Optional("bodies", _bodies);
    fields.Optional("colliders", _colliders);
}

void RagdollService::Initialize() {
    SetPhysical(_isPhysicalByDefault);
    _collidersIgnor.emplace();
}

void RagdollService::SetPhysical(bool isPhysical) {
    // Without `_canPhysicle` nothing is touched, not even by `Initialize`: the bodies keep their
    // type and the animator its enabled state.
    if (!_canPhysicle) return;
    for (const Ref<RigidBody>& body : _bodies) {
        if (body) body->SetType(isPhysical ? BodyType::Dynamic : BodyType::Kinematic);
    }
    if (_animator) _animator->SetEnabled(!isPhysical);
}

void RagdollService::SetIgnoreColliders() const {
    if (_collidersIgnor) _collidersIgnor->SetIgnoreOwnCollisions(_colliders, true);
}

}  // namespace tarvelo::shell
