#include "modes/drumfire/aiming/aim.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "modes/drumfire/aiming/tank_barrel.h"

namespace tarvelo::drumfire {

using namespace engine;

namespace {
constexpr float ZeroDirection = 1e-10F;
}

float Aim::LocalRoll(const GameObject& barrel) {
    const float roll = std::fmod(barrel.LocalAngle(), 360.0F);
    return roll < 0 ? roll + 360 : roll;
}

void Aim::PointAlong(GameObject& barrel, Vec2 direction) {
    // The right axis is to point against the direction; a mirror above turns the axis the other way.
    const bool isMirrored = barrel.Scale().X < 0;
    const Vec2 axis = isMirrored ? direction : -direction;
    barrel.SetAngle(axis.Angle());
}

void Aim::Rotate(Vec2 direction, float /*minAngle*/) const {
    if (direction.SquaredLength() < ZeroDirection) return;
    GameObject& barrel = _barrel->Object();
    const float before = barrel.LocalAngle();
    PointAlong(barrel, direction);
    const float roll = LocalRoll(barrel);
    if (roll > LowestDip && roll <= 180) barrel.SetLocalAngle(before);
}

}  // namespace tarvelo::drumfire
