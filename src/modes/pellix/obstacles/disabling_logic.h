#pragma once

#include "modes/pellix/obstacles/obstacle_service.h"
#include "modes/pellix/weapons/hittable.h"

namespace tarvelo::engine {
class ParticleSystem;
}

namespace tarvelo::pellix {

/// Base of the obstacles that one hit destroys. Bullets fly on through them.
class DisablingLogic : public Hittable<ObstacleBase> {
public:
    void Describe(engine::Fields& fields) override;

    int DurabilityDecreaseCount() const override { return _bulletDurabilityDecrease; }
    bool IsRicocheting() const override { return false; }

protected:
    DisablingLogic() = default;

    /// Switches the obstacle off, and leaves its effect playing in its place.
    void Shatter() const;

    engine::Ref<engine::ParticleSystem> _particle;

private:
    int _bulletDurabilityDecrease = 1;
};

}  // namespace tarvelo::pellix
