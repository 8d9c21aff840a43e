#pragma once

#include "engine/core/math.h"
#include "modes/pellix/obstacles/disabling_logic.h"

namespace tarvelo::pellix {

/// A plank. When it breaks, it takes whoever is above it and within its width of its middle.
class WoodLogic : public DisablingLogic {
public:
    void Initialize() override;

    void GetHit(engine::Vec2 velocity) override;

private:
    static constexpr float _hitVelocityTolerance = 0.01F;
    /// Seconds of game time in which what lies on the plank can settle.
    static constexpr float _delayUntilHittable = 0.1F;

    void DropLoad(float width) const;

    bool _isHittable = false;
};

}  // namespace tarvelo::pellix
