/*
 * Puts a weapon into a puppet's hands, keeps it there and lets it go. `PlaceWeapon` raises the
 * arms and calls `Grip`, which sets the weapon in the front hand and either pins the back hand at
 * once or schedules `Weld`. From then on `OnUpdate` moves the arm targets, and `OnFixedUpdate`
 * steers a welded weapon through `Wield`. `DropWeapon` undoes the joints and the parenting, and
 * `_currentPickableWeapon` tells the other methods what is held.
 */
#include "sandbox/items/weapons/weapon_handler.h"

#include "engine/animation/skeleton/constraints.h"
#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "sandbox/characters/puppet/puppet_master_2d.h"
#include "sandbox/characters/puppet/puppet_rotator.h"
#include "sandbox/items/guns/range_pickable_weapon.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

/// Real seconds for the arms to come up before the weapon's weight is on them.
constexpr float WeldDelay = 0.3F;

// How far a welded weapon is moved in one step, in degrees and in units.
constexpr float MaxSwing = 18;
constexpr float MaxThrust = 0.25F;

}  // namespace

void WeaponHandler::Describe(Fields& fields) {
    fields.Required("puppetMaster2D", _puppetMaster2D);
    fields.Required("puppetRotator", _puppetRotator);
    fields.Required("frontHand", _frontHand);
    fields.Required("backHand", _backHand);
    fields.Required("fixedJoint2D", _fixedJoint2D);
    fields.Required("backHandJoint", _backHandJoint);
    fields.Required("limbSolvers", _limbSolvers);
    fields.Required("limbSolversOneHand", _limbSolversOneHand);
    fields.Required("shoulder", _shoulder);
    fields.Required("posedHand", _posedHand);
    fields.Required("recoilObject", _recoilObject);
    fields.Required("targetParent", _targetParent);
    fields.Required("frontHandTarget", _frontHandTarget);
    fields.Required("backHandTarget", _backHandTarget);
}

void WeaponHandler::OnCreate() {
    ReleaseArms();
    // While the weapon is held, its `Rotate` only records the side and flips the visuals, because
    // the hand does the mirroring.
    _puppetRotator->OnRotate.Subscribe(this, [this] {
        if (HaveWeapon()) _currentPickableWeapon->Rotate(_puppetRotator->LookSide());
    });

    // A fresh grip, or a puppet that gets up would have to lever its weapon out of the ground.
    _puppetMaster2D->OnActiveState.Subscribe(this, [this] {
        if (HaveWeapon()) Grip(*_currentPickableWeapon);
    });
}

void WeaponHandler::OnUpdate() {
    if (!HaveWeapon()) return;

    // It follows the shoulder without turning with the chest, so that a walk does not sway the aim.
    _recoilObject->SetPosition(_shoulder->Position());
    // The point is optional; without one the back hand's target stays where it was.
    if (const Ref<GameObject> grip = _currentPickableWeapon->BackHandPoint()) {
        _backHandTarget->SetPosition(grip->Position() - _puppetMaster2D->HandOffset());
    }
}

void WeaponHandler::OnFixedUpdate() {
    // On a limp body the pin would fight the elbows' limits, and without a weapon it would hold on to the world.
    const bool isDriven = _puppetMaster2D->IsDriven();
    // Decided anew in each physics step, so switching this joint on elsewhere would not last.
    // `ReleaseJoints` clears the connected body, which keeps it off until the next pin.
    _backHandJoint->SetEnabled(isDriven && _backHandMayGrip && _backHandJoint->ConnectedBody());
    // Only `Weld` connects a body to this joint, so `Wield` can count on a current weapon.
    if (isDriven && _fixedJoint2D->ConnectedBody()) Wield(*_fixedJoint2D->ConnectedBody());
}

// The arm's muscles alone could neither swing a heavy weapon nor hold a long one still.
void WeaponHandler::Wield(RigidBody& body) const {
    const PickableWeaponData& data = _currentPickableWeapon->Data();
    const Pose wanted = _posedHand->WorldPose().Child(data.LocalHandPosition, data.LocalHandRotation, {1, 1});
    const float angle = body.Object().Angle();
    const float gap = DeltaAngle(angle, wanted.Angle);
    // A gap of 50 degrees gives a turn of 18 in this step, and a gap of -5 is closed at once.
    const float turn = std::clamp(gap, -MaxSwing, MaxSwing);

    // Along the arc about the shoulder, which is itself on the move.
    const Vec2 reach = (wanted.Position - _shoulder->Position()).Rotated(turn - gap);
    // Added after the `MaxThrust` limit, so that the limit applies only to motion relative to the
    // puppet. At 5 units a second and a step of 0.02 seconds this is 0.1 units, and a running
    // puppet does not outpace its weapon.
    const Vec2 travel = _puppetMaster2D->MainBody()->Velocity() * Clock::FixedDelta;
    const Vec2 grip = _shoulder->Position() + _puppetMaster2D->HandOffset() + reach;
    body.MoveTo(MoveTowards(body.Object().Position(), grip, MaxThrust) + travel);
    body.RotateTo(angle + turn);
}

ChooseType WeaponHandler::WeaponType() const { return _currentPickableWeapon->Data().Type; }

void WeaponHandler::PlaceWeapon(PickableWeapon& weapon) {
    // Set first, since `RotateHands` and `Grip` work on the current weapon.
    _currentPickableWeapon = weapon;
    for (const auto& solver : weapon.OneHand() ? _limbSolversOneHand : _limbSolvers) solver->SetWeight(1);
    _frontHandTarget->SetLocalPosition(weapon.Data().FrontHandPosition);
    // An angle of 0 puts the arm at the weapon's own `AngelOffset`, within its borders, so no aim
    // is left over from the weapon before.
    RotateHands(0);

    // Must come before `OnPickUp`: once the weapon counts as picked, `Rotate` would record the
    // side without mirroring it.
    weapon.Rotate(_puppetRotator->LookSide());
    weapon.OnPickUp(*this);
    // Read before the parent changes, so that `DropWeapon` can put the weapon back where it came
    // from.
    _formerParent = weapon.Object().Parent();
    weapon.Object().SetParent(_frontHand);
    Grip(weapon);
}

void WeaponHandler::Grip(PickableWeapon& weapon) {
    // Also cancels a weld still waiting from an earlier grip, so gripping again restarts the delay
    // and never leaves two welds pending.
    ReleaseJoints();
    weapon.DisablePhysics();
    weapon.Object().SetLocalPosition(weapon.Data().LocalHandPosition);
    weapon.Object().SetLocalAngle(weapon.Data().LocalHandRotation);

    // Without a joint the weapon stays kinematic and simply follows the hand as its child, so
    // there is no weight to wait for.
    if (weapon.Data().CreateJoint) {
        _pendingWeld = Tweens().DelayedCall(WeldDelay, [this] { Weld(); });
    } else {
        PinBackHand(weapon);
    }
}

void WeaponHandler::Weld() const {
    if (!HaveWeapon()) return;
    // A kinematic body does not yield to joints, so the weapon has to be dynamic to be held by
    // one.
    _currentPickableWeapon->EnablePhysics();
    _fixedJoint2D->SetConnectedBody(_currentPickableWeapon->SelfRigidbody());
    _fixedJoint2D->SetEnabled(true);
    PinBackHand(*_currentPickableWeapon);
}

void WeaponHandler::PinBackHand(const PickableWeapon& weapon) const {
    const Ref<RigidBody> body = weapon.BackHandBody();
    // A weapon that has a back-hand body needs a `BackHandPoint` as well, because the anchor below
    // is taken from it.
    if (weapon.OneHand() || !body) return;
    _backHandJoint->SetConnectedBody(body);
    // The anchor is fixed in the body's own space from where the grip is now, so the weapon must
    // already be in place. `OnFixedUpdate` switches the joint on.
    _backHandJoint->SetConnectedAnchor(body->Object().ToLocal(weapon.BackHandPoint()->Position()));
}

void WeaponHandler::DropWeapon() {
    ReleaseArms();
    // The member is cleared before the weapon is told, so a nested call finds nothing to drop and
    // returns.
    const Ref<PickableWeapon> weapon = std::exchange(_currentPickableWeapon, nullptr);
    if (!weapon) return;

    weapon->Object().SetParent(_formerParent);
    // Comes before `DefaultRotate`, which mirrors the weapon itself only when it no longer has a
    // holder.
    weapon->OnThrowOut();
    weapon->EnablePhysics();
    weapon->DefaultRotate();
}

void WeaponHandler::ReleaseArms() {
    ReleaseJoints();
    for (const Ref<TwoBoneIk>& solver : _limbSolvers) solver->SetWeight(0);
}

void WeaponHandler::ReleaseJoints() {
    // Otherwise a weld scheduled before a drop could still fire after it.
    Tweens().Kill(_pendingWeld);
    for (const Ref<Joint>& joint : {Ref<Joint>(_fixedJoint2D), Ref<Joint>(_backHandJoint)}) {
        joint->SetEnabled(false);
        joint->SetConnectedBody(nullptr);
    }
}

void WeaponHandler::StartAttack() const {
    if (HaveWeapon()) _currentPickableWeapon->StartAttack();
}

void WeaponHandler::StopAttack() const {
    if (HaveWeapon()) _currentPickableWeapon->StopAttack();
}

void WeaponHandler::MakeOneAttack() const {
    // The cast is empty for a weapon of another kind, and then nothing is fired.
    if (const auto gun = _currentPickableWeapon.As<RangePickableWeapon>()) gun->Shoot();
}

void WeaponHandler::RotateHands(float angle) const {
    const PickableWeaponData& data = _currentPickableWeapon->Data();
    const float rotation = angle + data.AngelOffset;
    // Only the arm is clamped; the blend below uses the full rotation. With borders of -60 and 60,
    // a rotation of 80 leaves the arm at 60.
    _targetParent->SetLocalAngle(std::clamp(rotation, data.RotationBorder.X, data.RotationBorder.Y));

    if (!data.SecondPosition) return;
    // With a range from 0 to 40, a rotation of 10 gives 0.25, which puts the front hand a quarter
    // of the way to its second position.
    const float blend = InverseLerp(data.SecondPositionAngel.X, data.SecondPositionAngel.Y, rotation);
    _frontHandTarget->SetLocalPosition(Lerp(data.FrontHandPosition, data.SecondFrontHandPosition, blend));
}

void WeaponHandler::PlayRecoil(float angle, float duration) {
    // Stops the last kick, so that two tweens do not turn the same object in rapid fire. The new
    // one starts from the angle reached so far and spends half of `duration` each way.
    Tweens().Kill(_recoil);
    _recoil = Tweens()
                  .Sequence()
                  .Then(Tweens().LocalRotate(_recoilObject, angle, duration / 2))
                  .Then(Tweens().LocalRotate(_recoilObject, 0, duration / 2));
}

// Needs a current weapon, as it is used here without a check.
void WeaponHandler::DisableCollision(ColliderSpan colliders) const {
    if (!_currentPickableWeapon->DisableCollisionOnPickUp()) return;
    _currentPickableWeapon->BeforeDisableCollision();
    IgnoreCollisions(_currentPickableWeapon->Colliders(), colliders, true);
}

// Has to be called before `DropWeapon`, which clears the weapon that this works on.
void WeaponHandler::EnableCollision(ColliderSpan colliders) const {
    if (!_currentPickableWeapon->DisableCollisionOnPickUp()) return;
    _currentPickableWeapon->BeforeEnableCollision();
    IgnoreCollisions(_currentPickableWeapon->Colliders(), colliders, false);
}

}  // namespace tarvelo::sandbox
