#pragma once

#include "engine/content/object_pool.h"
#include "sandbox/items/interaction/weapon_interaction.h"
#include "sandbox/items/vehicles/base_vehicle_logic.h"

namespace tarvelo::engine {
class Animator;
class ParticleSystem;
}  // namespace tarvelo::engine

namespace tarvelo::sandbox {

struct StaticWeaponData;

/// Runs a tank's track with its speed, while someone is aboard. The animator has the clips "forward" and "backward".
class TankAnimator {
public:
    void Describe(engine::Fields& fields);

    void OnEnter() { _isActive = true; }
    void OnExit() { _isActive = false; }
    void Update(float speed) const;

private:
    engine::Ref<engine::Animator> _animator;  // none for a track that stands still
    float _multiplier = 1;
    bool _isActive = false;
};

/// A vehicle with a cannon, which the aim stick raises and the fire button fires.
class TankLogic : public BaseVehicleLogic {
public:
    void Describe(engine::Fields& fields) override;

    /// Does nothing while it reloads.
    void StartShooting();

private:
    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;

    void Aim() const;
    void Shoot() const;
    void Recoil() const;

    engine::Ref<engine::GameObject> _aimPoint;
    engine::Ref<engine::GameObject> _gunBarrel;   // the muzzle; shells fly along its up axis
    engine::Ref<engine::GameObject> _tankBarrel;  // slides back with a shot
    engine::Ref<engine::GameObject> _tankTower;   // points its x axis at the aim point
    engine::ObjectPool _projectilePool;
    engine::Ref<engine::ParticleSystem> _shoot;
    engine::Ref<engine::AudioSource> _shotSource;
    engine::Config<StaticWeaponData> _defaultData;
    float _horizontalRecoil = 0;
    float _horizontalBodyRecoil = 5;
    float _speedFireInSeconds = 5;
    float _aimSpeed = 0.3F;       // a frame
    engine::Vec2 _clampValueAim;  // the aim point's highest and lowest y
    TankAnimator _animator;

    bool _isManned = false;
    bool _canShoot = true;
};

/// Lets a character fire the tank from outside.
class TankInteractionButton : public HoveringButton {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnClick() override { _tankLogic->StartShooting(); }

    engine::Ref<TankLogic> _tankLogic;
};

}  // namespace tarvelo::sandbox
