#pragma once

#include <vector>

#include "engine/core/component.h"
#include "sandbox/items/weapons/item_actions.h"

namespace tarvelo::engine {
class FixedJoint;
class HingeJoint;
class RigidBody;
class Tween;
class TwoBoneIk;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

class PickableWeapon;
class PuppetMaster2D;
class PuppetRotator;
enum class ChooseType;

/// A puppet's grip on a weapon. The weapon sits in the front hand of the ragdoll, while the arms of the pose reach
/// for targets that turn about the shoulder with the aim.
class WeaponHandler : public engine::Component {
public:
    /// The weapon must be thrown out now.
    engine::Event<> WeaponLeaving;

    void Describe(engine::Fields& fields) override;

    engine::Ref<PickableWeapon> Weapon() const { return _currentPickableWeapon; }
    bool HaveWeapon() const { return static_cast<bool>(_currentPickableWeapon); }
    ChooseType WeaponType() const;

    /// The ragdoll's.
    engine::Ref<engine::GameObject> FrontHand() const { return _frontHand; }
    engine::Ref<engine::GameObject> BackHand() const { return _backHand; }

    /// The hands must be empty.
    void PlaceWeapon(PickableWeapon& weapon);
    void DropWeapon();

    void StartAttack() const;
    void StopAttack() const;

    /// One shot, if it holds a gun.
    void MakeOneAttack() const;

    /// Degrees up from the way that the puppet faces. The weapon's data offsets and limits it.
    void RotateHands(float angle) const;
    void PlayRecoil(float angle, float duration);

    /// For a weapon that has no collisions while it is held.
    void DisableCollision(ColliderSpan colliders) const;
    void EnableCollision(ColliderSpan colliders) const;

    /// The back hand lets go while the puppet is dragged about.
    void OnDraged(bool jointActive) { _backHandMayGrip = jointActive; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

    void Grip(PickableWeapon& weapon);
    void Weld() const;
    void PinBackHand(const PickableWeapon& weapon) const;
    void Wield(engine::RigidBody& body) const;
    void ReleaseArms();
    void ReleaseJoints();

    engine::Ref<PuppetMaster2D> _puppetMaster2D;
    engine::Ref<PuppetRotator> _puppetRotator;

    // In the ragdoll.
    engine::Ref<engine::GameObject> _frontHand;
    engine::Ref<engine::GameObject> _backHand;
    engine::Ref<engine::FixedJoint> _fixedJoint2D;
    engine::Ref<engine::HingeJoint> _backHandJoint;

    // In the pose. The one-hand solvers are some of the others.
    std::vector<engine::Ref<engine::TwoBoneIk>> _limbSolvers;
    std::vector<engine::Ref<engine::TwoBoneIk>> _limbSolversOneHand;
    engine::Ref<engine::GameObject> _shoulder;
    engine::Ref<engine::GameObject> _posedHand;
    engine::Ref<engine::GameObject> _recoilObject;
    engine::Ref<engine::GameObject> _targetParent;
    engine::Ref<engine::GameObject> _frontHandTarget;
    engine::Ref<engine::GameObject> _backHandTarget;

    engine::Ref<PickableWeapon> _currentPickableWeapon;
    engine::Ref<engine::GameObject> _formerParent;
    engine::Ref<engine::Tween> _pendingWeld;
    engine::Ref<engine::Tween> _recoil;
    bool _backHandMayGrip = true;
};

}  // namespace tarvelo::sandbox
