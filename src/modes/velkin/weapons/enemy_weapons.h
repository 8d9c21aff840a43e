#pragma once

#include <functional>
#include <string>

#include "engine/content/template.h"
#include "engine/core/component.h"

namespace tarvelo::engine {
class Animator;
class Collider;
}  // namespace tarvelo::engine

namespace tarvelo::velkin {

class BossProjectile;

/// What an enemy fires when the runner passes one of its shoot triggers.
class EnemyWeapon : public engine::Component {
public:
    engine::Ref<engine::Animator> SkeletonAnimation;
    bool CanShoot = true;
    bool WasShot = false;

    virtual void Construct(engine::Ref<engine::Animator> skeletonAnimation) { SkeletonAnimation = skeletonAnimation; }
    virtual void SetCanShoot(bool /*value*/) {}
    virtual void Shoot() = 0;
    /// For a while, after which `onCanShootCallback` runs.
    virtual void DisableShoot(std::function<void()> onCanShootCallback) = 0;

protected:
    engine::Routine TemporaryDisable(float delay, std::function<void()> onCanShootCallback);
};

/// Fires a ball of sound along its barrel.
class SpeakerManWeapon : public EnemyWeapon {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(engine::Ref<engine::Animator> skeletonAnimation, std::function<void()> onShootCallback);

    void SetCanShoot(bool value) override { CanShoot = value; }
    void Shoot() override;
    void DisableShoot(std::function<void()> onCanShootCallback) override;

private:
    engine::Template<BossProjectile> _projectileTemplate;
    engine::Ref<engine::GameObject> _shootPoint;
    engine::Ref<engine::GameObject> _shootDirection;
    float _enableShootDelay = 1;
    std::function<void()> _onShootCallback;
};

/// A beam drawn by a bone of the toilet; its area kills the runner on contact, and then it draws back.
class ToiletWeapon : public EnemyWeapon {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(engine::Ref<engine::Animator> skeletonAnimation, const std::string& laserBone,
                   std::function<void()> onShootCallback);

    void Shoot() override;
    void DisableShoot(std::function<void()> onCanShootCallback) override;
    engine::Ref<engine::GameObject> Bone() const { return _bone; }
    engine::Ref<engine::Collider> HitArea() const { return _collider; }

private:
    void OnTriggerEnter(engine::Collider& other) override;
    engine::Routine DisableLaser();

    float _boneScaleX = 2.5F;
    engine::Ref<engine::Collider> _collider;
    float _enableShootDelay = 1;

    std::string _laserBone;
    engine::Ref<engine::Animator> _skeletonAnimation;
    engine::Ref<engine::GameObject> _bone;
    std::function<void()> OnShootCallback;
};

}  // namespace tarvelo::velkin
