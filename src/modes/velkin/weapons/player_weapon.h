/*
 * Keeps the gun's parts apart: a bullet counter that reports to the HUD, a magazine object that
 * can be dropped and replaced, and the weapon that drives both along with the sight line. The
 * counter and the magazine do not know each other, so swapping the magazine does not refill the
 * count. Outside code can refill through a narrow interface and otherwise gets read access or
 * references.
 */
#pragma once

#include "engine/content/template.h"
#include "engine/core/component.h"
#include "modes/velkin/weapons/aim_ray_handler.h"

namespace tarvelo::engine {
class ParticleSystem;
class RigidBody;
class Tween;
}  // namespace tarvelo::engine

namespace tarvelo::velkin {

class ICurrentState;
class IBulletClipView;
class IFlipper;
class PlayerProjectile;

// Lets other code top up the clip without being able to spend bullets.
class IBulletClipFiller {
public:
    virtual ~IBulletClipFiller() = default;
    virtual void Refill() = 0;
};

/// The bullets left in the clip, and their row on the screen.
class BulletClipHandler : public IBulletClipFiller {
public:
    // The view may be null; the count then works without a display.
    void Construct(int bulletCount, engine::Ref<IBulletClipView> clipView);
    void Refill() override;
    void Decrease();
    int BulletCount() const { return _currentCount; }

private:
    // The full clip that Refill returns to; _currentCount moves between this and zero.
    int _bulletCount = 0;
    int _currentCount = 0;
    engine::Ref<IBulletClipView> _clipView;
};

/// The magazine: seated in the gun, held in the hand, or dropped.
class WeaponClip : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(engine::Ref<engine::GameObject> parent, IFlipper& flipper);
    void Release();
    void Stick();
    engine::Ref<engine::RigidBody> Rigidbody() const { return _rigidbody; }

private:
    engine::Ref<engine::RigidBody> _rigidbody;
    // Where Stick will seat the magazine, which is not necessarily its present parent in the
    // scene.
    engine::Ref<engine::GameObject> _parent;
};

/// The runner's gun. In a shooting sequence each press fires along the gun's present line.
class PlayerWeapon : public engine::Component {
public:
    // Seconds for each half of the recoil, out and back.
    static constexpr float Duration = 0.1F;

    void Describe(engine::Fields& fields) override;
    void Construct(engine::Ref<ICurrentState> currentState, int bulletsOnLevel,
                   engine::Ref<IBulletClipView> bulletClipView, engine::Ref<engine::GameObject> clipGrabPoint,
                   IFlipper& flipper);

    // Checks only the bullet count. The level state is tested in OnLateUpdate, so a direct caller
    // must decide for itself whether shooting is allowed.
    void TryShoot();
    void SetActiveLine(bool isActive) const;
    void OnReload();

    IBulletClipFiller& ClipFiller() { return _bulletClipHandler; }
    const BulletClipHandler& Clip() const { return _bulletClipHandler; }
    engine::Ref<engine::GameObject> ShootPoint() const { return _shootPoint; }
    engine::Ref<engine::GameObject> ShootDirection() const { return _shootDirection; }
    const AimRayHandler& AimRay() const { return _aimRayHandler; }
    // Changes during a reload: it is the old magazine until the copy has been made, so do not hold
    // on to it across one.
    engine::Ref<WeaponClip> CurrentClip() const { return _weaponClip; }

private:
    void OnLateUpdate() override;
    bool CanShoot() const;
    engine::Routine Reload();

    engine::Ref<engine::GameObject> _shootPoint;
    engine::Ref<engine::GameObject> _shootDirection;
    // Held by value, which is why its header is included while most other types here are only
    // declared.
    AimRayHandler _aimRayHandler;
    engine::Template<PlayerProjectile> _projectileTemplate;
    engine::Ref<engine::ParticleSystem> _gunFireParticle;
    engine::Ref<engine::ParticleSystem> _shellsParticle;
    engine::Ref<engine::ParticleSystem> _smokeParticle;
    BulletClipHandler _bulletClipHandler;
    engine::Ref<WeaponClip> _weaponClip;
    engine::Ref<engine::GameObject> _clipPoint;
    // Offset along local X from the rest position; the negative default moves the gun towards
    // lower X.
    float _recoilPower = -0.2F;
    // The four delays run one after another, each counted from the end of the step before it.
    float _clipGrabDelay = 0.15F;
    float _clipReleaseDelay = 0.15F;
    float _clipSpawnDelay = 0.25F;
    float _clipStickDelay = 0.25F;

    engine::Ref<engine::GameObject> _clipGrabPoint;
    engine::Ref<ICurrentState> _currentState;
    IFlipper* _flipper = nullptr;
    // Set while a recoil is playing and cleared by the sequence's last step.
    engine::Ref<engine::Tween> _sequence;
    float _xAxis = 0;
};

}  // namespace tarvelo::velkin
