#pragma once

#include "engine/physics/simulation/box2d.h"
#include "engine/physics/simulation/safe_numbers.h"

namespace tarvelo::engine {

/// Joints that contradict each other, sliders and wheels above all, can throw a body out of the world within one step,
/// and even overflow. That spreads to all the body touches, static bodies included.
inline bool HasRunAway(const b2Body& body) {
    const b2Vec2 position = body.GetPosition();
    return !(std::abs(position.x) <= MaxCoordinate && std::abs(position.y) <= MaxCoordinate &&
             std::abs(ToDegrees(body.GetAngle())) <= MaxQuantity && body.GetLinearVelocity().IsValid() &&
             b2IsValid(body.GetAngularVelocity()));
}

/// Ends the body's contacts and its motion. Only becoming static clears the velocity of every type of body.
inline void Halt(b2Body& body) {
    const b2BodyType type = body.GetType();
    body.SetType(b2_kinematicBody);
    body.SetType(b2_staticBody);
    body.SetType(type);
}

}  // namespace tarvelo::engine
