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
    fields.Required("rootTransform", _rootTransform);
    fields.Required("blood", _blood);
    fields.Optional("knock", _knock);
}

void HittableBone::Construct() {
    _root = _rootTransform->GetComponent<IHittable>();
    _joint = Object().GetComponent<HingeJoint>();
    // It waits, switched off, on the part: a blow only has to move it and let it play.
    _bloodInstance = Instantiate(_blood, Object());
    _bloodInstance->Object().SetActive(false);
}

int HittableBone::DurabilityDecreaseCount() const { return _root->DurabilityDecreaseCount(); }

bool HittableBone::IsRicocheting() const { return _root->IsRicocheting(); }

void HittableBone::GetHit(Vec2 velocity) {
    if (std::exchange(_isDamaged, true)) return;
    _root->GetHit(velocity);
    Object().SetLayer(Physics().Layer("InteractionTrigger"));

    // The blood stays where it was spilt, whatever becomes of the part, and goes with the level.
    GameObject& blood = _bloodInstance->Object();
    blood.SetParent(_rootTransform->Parent(), Keep::LocalPose);
    blood.SetPosition(Object().Position());
    blood.SetAngle(velocity.Angle());
    blood.SetActive(true);
    if (_joint) DestroyComponent(_joint);

    // A living enemy is not simulated, so the blow itself has pushed nothing.
    const Ref<RigidBody> body = Object().GetComponent<RigidBody>();
    body->AddImpulse(velocity * _knock * body->Mass());
}

void HittableBone::DelayHit(float delay, Vec2 velocity) { StartCoroutine(HitAfter(delay, velocity)); }

Routine HittableBone::HitAfter(float delay, Vec2 velocity) {
    co_await Seconds(delay);
    GetHit(velocity);
}

void PhysicsDamageListener::Describe(Fields& fields) {
    fields.Optional("minVelocityDamage", _minVelocityDamage);
    fields.Required("interactionMask", _interactionMask);
}

void PhysicsDamageListener::Initialize(const GameComponents& /*game*/, Enemy& enemy) {
    _bone = Object().GetComponent<HittableBone>();
    _bone->Construct();
    _enemy = enemy;
}

void PhysicsDamageListener::OnCollisionEnter(const Collision& collision) {
    if (!_enemy || !_interactionMask.Contains(collision.OtherObject.Layer())) return;
    if (collision.RelativeVelocity.Length() < _minVelocityDamage) return;
    if (!collision.OtherObject.IsUnder(_enemy->Object())) _bone->GetHit(collision.RelativeVelocity);
}

}  // namespace tarvelo::pellix
