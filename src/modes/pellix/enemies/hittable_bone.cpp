#include "modes/pellix/enemies/hittable_bone.h"

#include <utility>

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collision.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "modes/pellix/enemies/enemy.h"

namespace tarvelo::pellix {

using namespace engine;

void HittableBone::Describe(Fields& fields) {
    fields.Required("blood", _blood);
    fields.Optional("knock", _knock);
}

Enemy& HittableBone::Root() const { return *Object().GetComponentInParent<Enemy>(); }

int HittableBone::DurabilityDecreaseCount() const { return Root().DurabilityDecreaseCount(); }

bool HittableBone::IsRicocheting() const { return Root().IsRicocheting(); }

void HittableBone::GetHit(Vec2 velocity) {
    if (std::exchange(_isDamaged, true)) return;
    Root().GetHit(velocity);
    Object().SetLayer(Physics().Layer("InteractionTrigger"));
    Instantiate(_blood, Object().Position(), velocity.Angle(), Root().Object().Parent());
    DestroyComponent(Object().GetComponent<HingeJoint>());

    // A living enemy is not simulated, so the blow itself has pushed nothing.
    const Ref<RigidBody> body = Object().GetComponent<RigidBody>();
    body->AddImpulse(velocity * _knock * body->Mass());
}

void PhysicsDamageListener::Describe(Fields& fields) {
    fields.Optional("minVelocityDamage", _minVelocityDamage);
    fields.Required("interactionMask", _interactionMask);
}

void PhysicsDamageListener::Initialize(const GameComponents& /*game*/, Enemy& enemy) {
    _bone = Object().GetComponent<HittableBone>();
    _enemy = enemy;
}

void PhysicsDamageListener::OnCollisionEnter(const Collision& collision) {
    if (!_enemy || !_interactionMask.Contains(collision.OtherObject.Layer())) return;
    if (collision.RelativeVelocity.Length() < _minVelocityDamage) return;
    if (!collision.OtherObject.IsUnder(_enemy->Object())) _bone->GetHit(collision.RelativeVelocity);
}

}  // namespace tarvelo::pellix
