#pragma once

#include "engine/core/math.h"
#include "modes/pellix/obstacles/obstacle_service.h"
#include "modes/pellix/obstacles/obstacle_types.h"
#include "modes/pellix/weapons/hittable.h"

namespace tarvelo::engine {
class RigidBody;
}

namespace tarvelo::pellix {

/// A stone, wheel or ball that hits whatever it touches. A bullet pushes it, and bounces off.
class RollingShape : public Hittable<ObstacleBase> {
public:
    void Describe(engine::Fields& fields) override;
    void Initialize() override;

    int DurabilityDecreaseCount() const override { return _bulletDurabilityDecrease; }
    bool IsRicocheting() const override { return true; }
    void GetHit(engine::Vec2 velocity) override;

private:
    /// Slower knocks make no sound.
    static constexpr float _minVelocityForCollisionSound = 0.5F;

    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    bool IsRolling() const;

    int _bulletDurabilityDecrease = 1;
    bool _isHittable = true;
    float _minAngularVelocityForRoll = 30;
    float _minFallVelocityForSpinSound = 2.5F;
    RollingShapeType _type = RollingShapeType::Stone;

    engine::Ref<engine::RigidBody> _rigidbody2D;
    engine::Vec2 _velocityBeforeImpact;
    bool _isPlayingRollingSound = false;
};

}  // namespace tarvelo::pellix
