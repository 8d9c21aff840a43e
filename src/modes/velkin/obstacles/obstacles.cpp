/*
 * Runs the obstacles that react to bullets, blasts and falling weights. An explosive that is hit
 * detaches its effect, sends delayed hits to the hittable objects within its radius and switches
 * itself off, so nearby explosives can go off in a chain. A falling object hangs on a joint until
 * a projectile strikes one of its connection parts; the joint is then switched off and the strike
 * object begins to hit what it touches.
 */
#include "modes/velkin/obstacles/obstacles.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "modes/velkin/weapons/projectile.h"

namespace tarvelo::velkin {

using namespace engine;

namespace {

constexpr float EffectScalePerRadius = 0.5F;
constexpr float SamePlace = 0.00001F;

}  // namespace

void DisablingLogic::Describe(Fields& fields) {
    fields.Optional("bulletDurabilityDecrease", _bulletDurabilityDecrease);
}

void DisablingLogic::DelayHit(float delay, Vec2 velocity) { StartCoroutine(HitAfter(delay, velocity)); }

// The wait runs on the object being hit, so it does not depend on the explosive that sent it,
// which is switched off straight away.
Routine DisablingLogic::HitAfter(float delay, Vec2 velocity) {
    co_await Seconds(delay);
    GetHit(velocity);
}

void DisablingLogic::Activate() { Object().SetActive(true); }
void DisablingLogic::Deactivate() { Object().SetActive(false); }

void ExplosiveInspector::Describe(Fields& fields) {
    fields.Optional("force", _force);
    fields.Optional("radius", _radius);
    fields.Optional("explosiveDelayDivider", _explosiveDelayDivider);
}

void ExplosiveLogic::Describe(Fields& fields) {
    DisablingLogic::Describe(fields);
    fields.Required("particle", _particle);
}

// Until Level::Construct makes this call the inspector is null and GetHit returns at once.
void ExplosiveLogic::Initialize() { _dynamiteInspector = Object().GetComponent<ExplosiveInspector>(); }

void ExplosiveLogic::GetHit(Vec2 /*velocity*/) {
    // Several hits can come in one step.
    if (!Object().IsActive() || !_dynamiteInspector) return;
    GameObject& blast = _particle->Object();
    blast.SetActive(true);
    _particle->Play();
    // Detached so that switching the explosive off below does not hide the effect too. The scale
    // is set afterwards, when no parent's scale multiplies it; a radius of 3 gives 1.5.
    blast.SetParent(nullptr);
    const float scale = _dynamiteInspector->Radius() * EffectScalePerRadius;
    blast.SetLocalScale({scale, scale});
    ExplosiveHit();
    Deactivate();
}

void ExplosiveLogic::ExplosiveHit() const {
    const ExplosiveInspector& inspector = *_dynamiteInspector;
    const Vec2 centre = Object().Position();
    for (const Ref<Collider>& collider : Physics().OverlapCircle(centre, inspector.Radius())) {
        GameObject& object = collider->Object();
        const Ref<IHittable> target = object.GetComponent<IHittable>();
        if (!target || &object == &Object()) continue;
        const Vec2 way = object.Position() - centre;
        // A target at the centre has no direction to normalize; it gets the hit without a push.
        const Vec2 direction = way.Length() <= SamePlace ? Vec2{} : way.Normalized();
        // Farther targets are hit later: at distance 4 with a divider of 2 the hit comes after 2
        // seconds. The divider must not be 0.
        target->DelayHit(way.Length() / inspector.ExplosiveDelayDivider(), direction * inspector.Force());
    }
}

void StrikeObject::Describe(Fields& fields) { fields.Required("collider", _collider); }

// Stays off until FallingObject lets go, so a hanging weight hits nothing.
void StrikeObject::Construct() const { _collider->SetEnabled(false); }

void StrikeObject::Enable() const { _collider->SetEnabled(true); }

void StrikeObject::OnTriggerEnter(Collider& other) {
    if (!_collider->IsEnabled()) return;
    if (const Ref<IHittable> target = other.Object().GetComponent<IHittable>()) target->GetHit({0, -1});
}

void ConnectionPart::Describe(Fields& fields) { fields.Required("rigidbody", _rigidbody); }

void ConnectionPart::OnCollisionEnter(const Collision& collision) {
    const Ref<Projectile> projectile = collision.OtherObject.GetComponent<Projectile>();
    if (!projectile) return;
    projectile->Disable();
    _rigidbody->SetVelocity({0, -1});
    if (OnHit) OnHit();
}

void FallingObject::Describe(Fields& fields) {
    fields.Required("connections", _connections);
    fields.Required("strikeObject", _strikeObject);
    fields.Required("joint2D", _joint2D);
}

void FallingObject::OnCreate() {
    // A hit on any one part releases the object; later hits only repeat the same two settings.
    for (const Ref<ConnectionPart>& part : _connections) part->OnHit = [this] { OnHitCallback(); };
    _strikeObject->Construct();
}

void FallingObject::OnHitCallback() const {
    _joint2D->SetEnabled(false);
    _strikeObject->Enable();
}

}  // namespace tarvelo::velkin
