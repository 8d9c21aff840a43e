/*
 * Fires a simple gun from one coroutine, whose handle tells whether it is shooting. Attack calls,
 * the drag state and Drop all go through StartShooting, so at most one loop runs at a time.
 */
#include "sandbox/items/guns/range.h"

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "sandbox/items/guns/bullet.h"
#include "sandbox/items/guns/gun_motion_state.h"

namespace tarvelo::sandbox {

using namespace engine;

void Range::Describe(Fields& fields) {
    PickableWeapon::Describe(fields);
    fields.Required("bullet", _bullet);
    fields.Required("gunBarrel", _gunBarrel);
    fields.Required("shoot", _shoot);
    fields.Required("speedFire", SpeedFire);
    fields.Optional("horizontalRecoil", _horizontalRecoil);
    fields.Optional("verticalRecoil", _verticalRecoil);
}

void Range::StartShooting(bool condition) {
    if (!condition) {
        StopCoroutine(std::exchange(_fireLoop, nullptr));
    } else if (!_fireLoop) {
        // The loop shoots before it waits, so each new start brings a shot without delay.
        _fireLoop = StartCoroutine(FireLoop());
    }
}

Routine Range::FireLoop() {
    while (true) {
        // Nothing here sets the damage or hands over a pool hub, so the copy flies with the values
        // from its own content.
        Instantiate(_bullet, _gunBarrel->Position(), Bullet::AngleFrom(*_gunBarrel));
        // Negative recoil counts as none: a horizontal 3 with a vertical -1 gives an impulse of
        // (-3, 0).
        SelfRigidbody()->AddImpulse({-std::max(_horizontalRecoil, 0.0F), std::max(_verticalRecoil, 0.0F)});
        _audioSource->PlayOneShot(Data().AuxiliaryClip);
        _shoot->Play();
        // Read anew on each round, so a change to SpeedFire takes effect from the next wait.
        co_await Seconds(SpeedFire);
    }
}

void Range::OnBeginDrag() {
    const auto trigger = [this](bool isShooting) { StartShooting(isShooting); };
    BeginDrag(std::make_unique<GunMotionState>(*this, CameraConverter(), trigger, _drag));
}

void Range::Drop() {
    PickableWeapon::Drop();
    // Without this the coroutine would go on firing a gun that nobody holds.
    StartShooting(false);
}

void Range::OnTouch(const Collision& /*collision*/) { _audioSource->PlayOneShot(Data().CrashAudio); }

}  // namespace tarvelo::sandbox
