/*
 * Carries vectors, rectangles and poses over to Box2D's types and vectors back again, turning
 * angles from degrees into radians.
 */
#pragma once

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "engine/core/pose.h"

namespace tarvelo::engine {

inline b2Vec2 ToBox2D(Vec2 vector) { return {vector.X, vector.Y}; }
inline Vec2 FromBox2D(b2Vec2 vector) { return {vector.x, vector.y}; }
inline b2AABB ToBox2D(const Rect& rect) { return {ToBox2D(rect.Min), ToBox2D(rect.Max)}; }

inline b2Transform PlacementAt(Vec2 position, float angle = 0) { return {ToBox2D(position), b2Rot(ToRadians(angle))}; }

inline b2Transform PlacementOf(const Pose& pose) {
    // Axis already holds the cosine and sine of the angle, so nothing is computed anew.
    b2Rot turn;
    turn.c = pose.Axis.X;
    turn.s = pose.Axis.Y;
    return {ToBox2D(pose.Position), turn};
}

inline const b2Transform NoMove = PlacementAt({});

}  // namespace tarvelo::engine
