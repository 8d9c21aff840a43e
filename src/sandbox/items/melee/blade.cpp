/*
 * Holds a blade in what it enters and lets it go again. Each collider it is stuck in has an entry
 * in _wounds, and a further collider of a body that is already joined gets no second slider. Entry
 * comes through the trigger; release comes from the trigger's exit, from an obstacle's callback or
 * from ReleaseAll. The main wound raises OnPierce when it is made and OnPokeOut when it is
 * released.
 */
#include "sandbox/items/melee/blade.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "sandbox/characters/character_bone.h"
#include "sandbox/items/destruction/destructible_obstacle.h"
#include "sandbox/items/melee/melee_damager.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

// A motor that aims at speed zero acts as friction: it holds the blade against sliding with a
// force of at most 100.
constexpr JointMotor Resistance{.Speed = 0, .MaxForce = 100};

}  // namespace

void Blade::Describe(Fields& fields) {
    fields.Required("boxCollider", _boxCollider);
    fields.Required("bladeDamager", _bladeDamager);
    fields.Optional("canStuck", _canStuck);
}

void Blade::OnCreate() { OnPierce.Subscribe(_bladeDamager.Get(), &BladeDamager::OnBladePierce); }

void Blade::OnTriggerEnter(Collider& other) {
    const Ref<RigidBody> body = other.Body();
    if (!_canStuck || !body || other.IsTrigger()) return;

    if (const auto obstacle = body->Object().GetComponent<DestructibleObstacle>()) {
        obstacle->OnMeleeStucked(this, [this](RigidBody& /*body*/, Collider& collider) { Release(collider); });
    } else if (!other.Object().GetComponent<CharacterBone>()) {
        return;
    }
    StickIn(*body, other);
}

void Blade::StickIn(RigidBody& body, Collider& collider) {
    _boxCollider->IgnoreCollision(collider);
    OnStuck();

    // The first wound is the main one. If it has been released while others remain, the next
    // collider to be entered becomes main.
    const bool isMain = std::ranges::none_of(_wounds, &Wound::IsMain);
    const bool isJoined = std::ranges::any_of(
        _wounds, [&body](const Wound& wound) { return wound.Joint && wound.Joint->ConnectedBody().Get() == &body; });
    _wounds.push_back({collider, isJoined ? nullptr : AddSlider(body), isMain});
    if (isMain) OnPierce(collider);
    _bladeDamager->OnBladeEnter(collider, collider.ClosestPoint(Object().Position()));
}

Ref<SliderJoint> Blade::AddSlider(RigidBody& body) const {
    return Object().AddComponent<SliderJoint>([&body](SliderJoint& joint) {
        joint.SetConnectedBody(body);
        joint.SetCollideConnected(true);
        joint.SetUseMotor(true);
        joint.SetMotor(Resistance);
    });
}

void Blade::OnTriggerExit(Collider& other) { Release(other); }

void Blade::Release(const Collider& collider) {
    const auto found = std::ranges::find(_wounds, &collider, [](const Wound& wound) { return wound.Collider.Get(); });
    // Reached for colliders that never held the blade, and for ones already released.
    if (found == _wounds.end()) return;
    const Wound wound = *found;
    _wounds.erase(found);

    _boxCollider->IgnoreCollision(*wound.Collider, false);
    if (wound.Joint) wound.Joint->SetEnabled(false);
    DestroyComponent(wound.Joint);
    if (wound.IsMain) OnPokeOut();
}

void Blade::ReleaseAll() {
    // Entries whose collider is gone are dropped first, because the loop below dereferences the
    // collider.
    std::erase_if(_wounds, [](const Wound& wound) { return !wound.Collider; });
    while (IsStuck()) Release(*_wounds.back().Collider);
}

}  // namespace tarvelo::sandbox
