/*
 * Lets two fingers work a dragged gun: Update aims it at the second touch and turns the distance
 * between the touches into a trigger. The shooting itself is left to a callback, so the same state
 * serves guns with different firing loops. Leaving the state releases the trigger.
 */
#include "sandbox/items/guns/gun_motion_state.h"

#include "engine/input/input_state.h"
#include "engine/physics/rigid_body.h"
#include "sandbox/items/guns/range_pickable_weapon.h"
#include "sandbox/scene/camera/camera_converter.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

// Measured by CameraConverter::GetDistance. At exactly 2 the gun fires; at 1.9 it only aims.
constexpr float FiringDistance = 2;

std::function<void(bool)> TriggerOf(Ref<RangePickableWeapon> gun) {
    return [gun](bool isShooting) { isShooting ? gun->StartAutoShoot() : gun->StopAutoShoot(); };
}

}  // namespace

GunMotionState::GunMotionState(PickableWeapon& gun, Ref<CameraConverter> cameraConverter,
                               std::function<void(bool)> actionShoot, DragData drag)
    : MotionState(gun.SelfRigidbody(), cameraConverter, drag),
      _gun(gun),
      _cameraConverter(cameraConverter),
      _actionShoot(std::move(actionShoot)) {}

void GunMotionState::Update() {
    const std::span<const Touch> touches = Input().Touches();
    const bool isAiming = touches.size() >= 2;
    if (isAiming) AimAt(_cameraConverter->ScreenToWorldPoint(touches[1].Position));
    // With fewer than two touches the condition ends at isAiming, so neither touch is read.
    SetShooting(isAiming && _cameraConverter->GetDistance(touches[0].Position, touches[1].Position) >= FiringDistance);
}

void GunMotionState::Exit() {
    MotionState::Exit();
    SetShooting(false);
}

void GunMotionState::AimAt(Vec2 point) const {
    GameObject& root = _gun->Object();
    const Vec2 aim = point - root.Position();
    // A touch right on the gun gives no direction, so the gun keeps its angle.
    if (aim == Vec2{}) return;

    // It turns round rather than hang upside down.
    const bool facesLeft = aim.X < 0;
    _gun->Rotate(facesLeft ? LookSide::Left : LookSide::Right);
    // When it faces left the aim is negated to suit the turned gun: an aim of (-1, 1) becomes (1,
    // -1), which is -45 degrees instead of 135.
    root.SetAngle((facesLeft ? -aim : aim).Angle());
    CurrentRigidBody()->SetAngularVelocity(0);
}

void GunMotionState::SetShooting(bool isShooting) {
    // Update calls this every time, but the callback must hear changes only: StartAutoShoot
    // restarts its loop and shoots at once, so repeated calls would defeat the fire delay.
    if (std::exchange(_isStartShooting, isShooting) != isShooting) _actionShoot(isShooting);
}

RangeWeaponControlState::RangeWeaponControlState(RangePickableWeapon& gun, Ref<CameraConverter> cameraConverter,
                                                 DragData drag)
    : GunMotionState(gun, cameraConverter, TriggerOf(gun), drag) {}

}  // namespace tarvelo::sandbox
