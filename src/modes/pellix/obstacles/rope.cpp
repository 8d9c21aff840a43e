/*
 * Joins a chain of links to its support at the top and to an optional load at the bottom.
 * Initialize finds the two end links and lets them fetch their hinge and body before Hang and Load
 * use these. Both end links must exist, as they are used without a check.
 */
#include "modes/pellix/obstacles/rope.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"

namespace tarvelo::pellix {

using namespace engine;

namespace {

constexpr Vec2 LoadAnchor{0.1F, 0};  // on the last link

}  // namespace

void Rope::Describe(Fields& fields) {
    fields.Optional("isCentering", _isCentering);
    fields.Optional("startAttachment", _startAttachment);
    fields.Optional("endAttachment", _endAttachment);
    fields.Required("hook", _hook);
    fields.Optional("angleLimitLastAttachment", _angleLimitLastAttachment);
}

void FirstRopeBone::Initialize() { _hinge = Object().GetComponent<HingeJoint>(); }

void FirstRopeBone::SetAttachment(Ref<RigidBody> body) const {
    _hinge->SetConnectedBody(body);
    // With no anchor given, the joint takes the place where the hinge lies now, so the body must
    // already be in position.
    _hinge->SetConnectedAnchor(std::nullopt);
}

void Rope::Initialize() {
    _firstBone = Object().GetComponentInChildren<FirstRopeBone>();
    _lastBone = Object().GetComponentInChildren<LastRopeBone>();
    _firstBone->Initialize();
    _lastBone->Initialize();
    Hang();
    if (_endAttachment) Load();
}

void Rope::Hang() const {
    if (!_startAttachment) _hook->Object().SetActive(true);
    // Moved before the joint is made, because the anchor is taken from where the two lie at that
    // moment. The hook is never moved.
    if (_startAttachment && _isCentering) _startAttachment->Object().SetPosition(_firstBone->Object().Position());
    _firstBone->SetAttachment(_startAttachment ? _startAttachment : _hook);
}

void Rope::Load() const {
    GameObject& load = _endAttachment->Object();
    if (_isCentering) load.SetPosition(_lastBone->Object().Position());
    // The hinge is put on the load, not on the link, and connects back to the last link. A limit
    // of 30 lets it swing from -30 to 30.
    load.AddComponent<HingeJoint>([&](HingeJoint& joint) {
        joint.SetConnectedBody(_lastBone->GetRigidBody2D());
        joint.SetConnectedAnchor(LoadAnchor);
        joint.SetLimits({-_angleLimitLastAttachment, _angleLimitLastAttachment});
        joint.SetUseLimits(true);
    });
}

}  // namespace tarvelo::pellix
