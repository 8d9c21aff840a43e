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

void Rope::Initialize() {
    Hang(Object().GetComponentInChildren<FirstRopeBone>()->Object());
    if (_endAttachment) Load(Object().GetComponentInChildren<LastRopeBone>()->Object());
}

void Rope::Hang(const GameObject& firstBone) const {
    if (!_startAttachment) _hook->Object().SetActive(true);
    if (_startAttachment && _isCentering) _startAttachment->Object().SetPosition(firstBone.Position());
    firstBone.GetComponent<HingeJoint>()->SetConnectedBody(_startAttachment ? _startAttachment : _hook);
}

void Rope::Load(const GameObject& lastBone) const {
    GameObject& load = _endAttachment->Object();
    if (_isCentering) load.SetPosition(lastBone.Position());
    load.AddComponent<HingeJoint>([&](HingeJoint& joint) {
        joint.SetConnectedBody(lastBone.GetComponent<RigidBody>());
        joint.SetConnectedAnchor(LoadAnchor);
        joint.SetLimits({-_angleLimitLastAttachment, _angleLimitLastAttachment});
        joint.SetUseLimits(true);
    });
}

}  // namespace tarvelo::pellix
