/*
 * Holds a ragdoll's bone by its hinge or by its weld, and reports grabs and broken joints to the
 * owner. A custom limit may weld the bone, and the default limit frees it again. Once a joint
 * breaks, `_isBroken` keeps `SetLimit` from touching the hinge.
 */
#include "sandbox/characters/character_bone.h"

#include "engine/content/fields.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"

namespace tarvelo::sandbox {

using namespace engine;

void CharacterBone::Describe(Fields& fields) {
    fields.Required("type", _type);
    fields.Required("body", _rigidBody2D);
    fields.Optional("hingeJoint", _hingeJoint);
    fields.Optional("fixedJoint", _fixedJoint);
    fields.Optional("dragAndDropAttribute", _dragAndDropAttribute);
}

void CharacterBone::InitDefaultLimits(const JointLimit& jointLimit) {
    SetCustomLimit(jointLimit);
    _defaultLimit = jointLimit.Value;
    _defaultUseLimits = jointLimit.UseLimit;
}

void CharacterBone::SetCustomLimit(const JointLimit& jointLimit) const {
    // A limit that asks for no weld does not undo an earlier one; only `SetDefaultLimit` does.
    if (jointLimit.FixedJoint && _fixedJoint) SetWelded(true);
    SetLimit(jointLimit.Value, jointLimit.UseLimit);
}

void CharacterBone::SetDefaultLimit() const {
    SetLimit(_defaultLimit, _defaultUseLimits);
    if (_fixedJoint && _fixedJoint->IsEnabled()) SetWelded(false);
}

void CharacterBone::SetLimit(Vec2 limit, bool useLimits) const {
    if (_isBroken || !_hingeJoint) return;
    _hingeJoint->SetLimits(limit);
    _hingeJoint->SetUseLimits(useLimits);
}

// Hinge and weld take turns: one is switched on as the other goes off. `_fixedJoint` is used
// without a test, so callers check it first.
void CharacterBone::SetWelded(bool isWelded) const {
    if (_hingeJoint) _hingeJoint->SetEnabled(!isWelded);
    _fixedJoint->SetEnabled(isWelded);
}

void CharacterBone::StickAnObject(GameObject& parent, HingeJoint& foreignObject) const {
    OnStick(parent, foreignObject);
}

void CharacterBone::StickAnObject(RigidBody& rigidbody) const { _fixedJoint->SetConnectedBody(rigidbody); }

// A bone without an owner refuses the drag; otherwise the owner decides.
bool CharacterBone::TryBeginDrag(Vec2 /*clickPoint*/) { return Character && Character->OnTryBeginDrag(*_rigidBody2D); }

void CharacterBone::OnJointBreak(Joint& joint) {
    // A hand may also hold things by joints.
    if (&joint != _hingeJoint.Get() && &joint != _fixedJoint.Get()) return;
    // Set before the event, so that a listener that changes limits in answer already finds the
    // bone broken.
    _isBroken = true;
    OnBroke();
}

}  // namespace tarvelo::sandbox
