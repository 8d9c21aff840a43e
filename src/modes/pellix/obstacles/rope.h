#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "modes/pellix/obstacles/obstacle_service.h"

namespace tarvelo::engine {
class RigidBody;
class HingeJoint;
}  // namespace tarvelo::engine

namespace tarvelo::pellix {

/// The link at the top of a rope, hinged to what holds the rope up.
class FirstRopeBone : public engine::Component {
public:
    void Initialize();
    /// Where the link's hinge lies at that moment on the body.
    void SetAttachment(engine::Ref<engine::RigidBody> body) const;

private:
    engine::Ref<engine::HingeJoint> _hinge;
};

/// The link at the bottom of a rope, from which a load may hang.
class LastRopeBone : public engine::Component {
public:
    void Initialize() { _rigidbody2D = Object().GetComponent<engine::RigidBody>(); }
    engine::Ref<engine::RigidBody> GetRigidBody2D() const { return _rigidbody2D; }

private:
    engine::Ref<engine::RigidBody> _rigidbody2D;
};

/// A chain of jointed links. It hangs from `startAttachment`, or else from its `hook`, and may carry `endAttachment`.
/// With `isCentering` the attachments are moved onto its ends.
class Rope : public ObstacleBase {
public:
    void Describe(engine::Fields& fields) override;
    void Initialize() override;

private:
    void Hang() const;
    void Load() const;

    bool _isCentering = false;
    engine::Ref<engine::RigidBody> _startAttachment;
    engine::Ref<engine::RigidBody> _endAttachment;
    engine::Ref<engine::RigidBody> _hook;
    float _angleLimitLastAttachment = 0;
    engine::Ref<FirstRopeBone> _firstBone;
    engine::Ref<LastRopeBone> _lastBone;
};

}  // namespace tarvelo::pellix
