#pragma once

#include <span>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace tarvelo::engine {

class Collider;
class GameObject;
class RigidBody;

/// A contact of two solid colliders, as one side sees it. It is valid only during the callback.
/// The collider's object and its body's object both hear of it, after the step, and may do anything.
struct Collision {
    Collider& Own;
    Collider& Other;

    /// The other collider's object, and the body that it belongs to, if any.
    GameObject& OtherObject;
    Ref<RigidBody> OtherBody;

    /// In the world. There is at least one; an exit repeats the last that were reported.
    std::span<const Vec2> Points;

    /// Points from the other collider towards this one: up, for something that lands on the ground.
    Vec2 Normal;

    /// The other's velocity less this one's, at the first point and from before the impact.
    Vec2 RelativeVelocity;

    Vec2 Point() const { return Points.front(); }
};

}  // namespace tarvelo::engine
