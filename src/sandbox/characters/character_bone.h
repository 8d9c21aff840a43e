#pragma once

#include "engine/core/component.h"
#include "sandbox/characters/puppet/joint_limits.h"
#include "sandbox/core/draggable.h"

namespace tarvelo::engine {
class FixedJoint;
class HingeJoint;
class RigidBody;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

/// What a bone asks of its owner.
class ICharacter {
public:
    virtual ~ICharacter() = default;

    virtual bool OnTryBeginDrag(engine::RigidBody& body) = 0;
    virtual void OnDrop() = 0;
};

/// One body of a ragdoll, with the joints by which it hangs from the next. Grabbing it drags the whole character.
class CharacterBone : public engine::Component, public IDragAndDrop {
public:
    engine::Event<> OnHit;
    engine::Event<engine::GameObject&, engine::HingeJoint&> OnStick;

    /// One of its joints has been pulled apart.
    engine::Event<> OnBroke;

    engine::Ref<ICharacter> Character;
    bool IsActive = false;

    void Describe(engine::Fields& fields) override;

    CharacterBoneType Type() const { return _type; }
    engine::Ref<engine::RigidBody> RigidBody2D() const { return _rigidBody2D; }
    bool IsTouchCollision() const { return _isTouchCollision; }

    /// Applies the limit, and keeps it as the one that `SetDefaultLimit` returns to.
    void InitDefaultLimits(const JointLimit& jointLimit);
    void SetCustomLimit(const JointLimit& jointLimit) const;
    void SetDefaultLimit() const;

    void Hit() const { OnHit(); }
    void StickAnObject(engine::GameObject& parent, engine::HingeJoint& foreignObject) const;
    void StickAnObject(engine::RigidBody& rigidbody) const;

    sandbox::DragAndDropAttribute DragAndDropAttribute() const override { return _dragAndDropAttribute; }
    void Click() override {}
    bool TryBeginDrag(engine::Vec2 clickPoint) override;
    bool TryDrag() override { return true; }
    void Drop() override { Character->OnDrop(); }

private:
    void OnCollisionStay(const engine::Collision& /*collision*/) override { _isTouchCollision = true; }
    void OnCollisionExit(const engine::Collision& /*collision*/) override { _isTouchCollision = false; }
    void OnJointBreak(engine::Joint& joint) override;

    void SetLimit(engine::Vec2 limit, bool useLimits) const;
    void SetWelded(bool isWelded) const;

    CharacterBoneType _type = CharacterBoneType::Head;
    engine::Ref<engine::RigidBody> _rigidBody2D;
    engine::Ref<engine::HingeJoint> _hingeJoint;  // none on the hips, and none once torn off
    engine::Ref<engine::FixedJoint> _fixedJoint;
    sandbox::DragAndDropAttribute _dragAndDropAttribute = DragAndDropAttribute::None;

    engine::Vec2 _defaultLimit;
    bool _defaultUseLimits = false;
    bool _isBroken = false;
    bool _isTouchCollision = false;
};

}  // namespace tarvelo::sandbox
