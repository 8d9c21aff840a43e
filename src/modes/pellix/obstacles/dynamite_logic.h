#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "modes/pellix/obstacles/disabling_logic.h"
#include "modes/pellix/obstacles/obstacle_types.h"

namespace tarvelo::pellix {

/// The blast of the explosive on its object.
class DynamiteInspector : public engine::Component {
public:
    float Force = 0;
    float Radius = 0;
    float ExplosiveDelayDivider = 1;  // how fast the blast spreads, in units a second

    void Describe(engine::Fields& fields) override;
};

/// Explodes at any hit. The blast hits everything in its radius alike, through walls, and the further the later.
class DynamiteLogic : public DisablingLogic {
public:
    void Describe(engine::Fields& fields) override;
    void Initialize() override;

    void GetHit(engine::Vec2 velocity) override;

private:
    void Blast() const;

    ExplosiveType _type = ExplosiveType::Barrel;

    engine::Ref<DynamiteInspector> _dynamiteInspector;
};

}  // namespace tarvelo::pellix
