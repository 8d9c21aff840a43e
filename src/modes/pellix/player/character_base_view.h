#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/physics_world.h"
#include "shell/toolkit/lifecycle.h"

namespace tarvelo::engine {
class LineRenderer;
}

namespace tarvelo::pellix {

class AimPoint;
class IFearfulUnit;

/// The line of fire: a laser from `linePoint`, along the way from `aimable` to the finger, with a crosshair on it.
class CharacterBaseView : public engine::Component, public shell::IInitializable {
public:
    void Describe(engine::Fields& fields) override;
    void Initialize() override;

    engine::Vec2 GetGunPosition() const;
    engine::Vec2 GetGunDirection() const;

    virtual void Aiming(engine::Vec2 point);

protected:
    CharacterBaseView() = default;

    void ActivateAiming() const;
    void DeactivateAiming();

private:
    using Units = std::vector<engine::Ref<IFearfulUnit>>;

    /// Looks past those who can fear, and ends the laser at the first thing that cannot.
    Units CastLaser();
    void Frighten(Units units);

    engine::Ref<engine::GameObject> _linePoint;
    engine::Ref<engine::GameObject> _aimable;
    engine::Ref<engine::LineRenderer> _lineRenderer;
    engine::Ref<AimPoint> _aimPoint;

    // The laser is cast every frame of an aim; its hits go here, and no further than the last that fits.
    static constexpr int _hitBufferSize = 20;
    std::array<engine::RayHit, _hitBufferSize> _hitBuffer;
    Units _lastAimedUnits;
};

}  // namespace tarvelo::pellix
