#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "modes/pellix/obstacles/disabling_logic.h"
#include "modes/pellix/obstacles/obstacle_types.h"

namespace tarvelo::pellix {

/// The blast of the explosive on its object.
class DynamiteInspector : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    float Force() const { return _force; }
    float Radius() const { return _radius; }
    /// How fast the blast spreads, in units a second.
    float ExplosiveDelayDivider() const { return _explosiveDelayDivider; }

private:
    float _force = 0;
    float _radius = 0;
    float _explosiveDelayDivider = 1;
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
