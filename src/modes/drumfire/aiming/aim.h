#pragma once

#include "engine/core/math.h"

namespace tarvelo::engine {
class GameObject;
}

namespace tarvelo::drumfire {

class TankBarrel;

/// Turns a barrel so that its shells leave along a direction: they leave along minus its right axis.
class Aim {
public:
    /// The furthest the player's barrel dips below its rest line, in degrees.
    static constexpr float LowestDip = 20;

    explicit Aim(TankBarrel& barrel) : _barrel(&barrel) {}

    /// Leaves the barrel where it was when that would dip it too far; `minAngle` plays no part.
    void Rotate(engine::Vec2 direction, float minAngle) const;

    /// The barrel's angle within its parent's facing, in 0..360: positive dips the muzzle, as the art faces left.
    static float LocalRoll(const engine::GameObject& barrel);
    /// Points the barrel's shells along the direction, on whichever side its parent faces.
    static void PointAlong(engine::GameObject& barrel, engine::Vec2 direction);

private:
    TankBarrel* _barrel;
};

}  // namespace tarvelo::drumfire
