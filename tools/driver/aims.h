#pragma once

#include "engine/core/math.h"

namespace tarvelo::drumfire {
class PlayerTank;
}

namespace tarvelo::velkin {
class PlayerWeapon;
}

namespace tarvelo::driver {

class Driver;

/// How finely a finger tries the tank duel's shots before it picks one.
struct AimSteps {
    float Degrees = 2;
    float Reach = 0.1F;
};

/// The offset from the tank at which its shell lands nearest the point, as a finger finds by trying each angle and
/// reach in turn. A path that meets the ground or the water before it gets there is no good.
engine::Vec2 TankAimFor(const drumfire::PlayerTank& tank, engine::Vec2 point, AimSteps steps = {});

/// Drags the tank duel's aim stick with that finger until the aim target lies at that offset from the tank. False
/// where the tank has no aim target to drag.
bool DragTankAim(Driver& player, const drumfire::PlayerTank& tank, engine::Vec2 offset, int finger = 1);

/// True while the line of a run-and-gun shot meets, off any plates, a living enemy or an explosive that the player
/// can see.
bool IsAimedAtEnemy(const velkin::PlayerWeapon& weapon);

}  // namespace tarvelo::driver
