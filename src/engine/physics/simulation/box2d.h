#pragma once

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "engine/core/math.h"

namespace tarvelo::engine {

inline b2Vec2 ToBox2D(Vec2 vector) { return {vector.X, vector.Y}; }
inline Vec2 FromBox2D(b2Vec2 vector) { return {vector.x, vector.y}; }
inline b2AABB ToBox2D(const Rect& rect) { return {ToBox2D(rect.Min), ToBox2D(rect.Max)}; }

inline b2Transform PlacementAt(Vec2 position, float angle = 0) { return {ToBox2D(position), b2Rot(ToRadians(angle))}; }

}  // namespace tarvelo::engine
