/*
 * Kinds of explosive and rolling shape, passed on when playing sounds.
 */
#pragma once

namespace tarvelo::pellix {

enum class ExplosiveType { Barrel, Dynamite, BigDynamite, Fireworks };

enum class RollingShapeType { Stone, Cylinder, Other };

}  // namespace tarvelo::pellix
