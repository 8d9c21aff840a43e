#pragma once

#include <functional>

#include "sandbox/core/motion_state.h"

namespace tarvelo::sandbox {

class PickableWeapon;
class RangePickableWeapon;

/// A gun under the finger. It aims at a second finger, and fires while the two are far enough apart.
class GunMotionState : public MotionState {
public:
    /// `actionShoot` hears when the fire starts and when it stops.
    GunMotionState(PickableWeapon& gun, engine::Ref<CameraConverter> cameraConverter,
                   std::function<void(bool)> actionShoot, DragData drag);

    void Update() override;
    void Exit() override;

private:
    void AimAt(engine::Vec2 point) const;
    void SetShooting(bool isShooting);

    engine::Ref<PickableWeapon> _gun;
    engine::Ref<CameraConverter> _cameraConverter;
    std::function<void(bool)> _actionShoot;
    bool _isStartShooting = false;
};

/// The same, for a gun with pooled bullets.
class RangeWeaponControlState : public GunMotionState {
public:
    RangeWeaponControlState(RangePickableWeapon& gun, engine::Ref<CameraConverter> cameraConverter, DragData drag);
};

}  // namespace tarvelo::sandbox
