/*
 * Builds a ragdoll straight in a b2World from a constant table. AddBareRagdoll walks the table in
 * order, makes a box for each limb where LimbPosition puts it, and hinges it to a box made
 * earlier. The world owns the bodies and joints, so the returned pointers last no longer than it
 * does.
 */
#pragma once

#include <box2d/box2d.h>

#include <array>
#include <vector>

#include "engine/core/math.h"

namespace tarvelo::bench {

// A ragdoll as bare Box2D bodies: twelve boxes hanging from one another by limited hinges.

struct Limb {
    engine::Vec2 Position;
    engine::Vec2 Size;
    // Index in Limbs of the limb that this one is hinged to, negative for none. It must be lower
    // than the limb's own index, as AddBareRagdoll looks it up among the bodies made so far.
    int HangsFrom;
    bool HasSensor = false;
};

constexpr std::array<Limb, 12> Limbs{{
    {{0, 2.2F}, {0.35F, 0.4F}, -1},
    {{0, 1.8F}, {0.4F, 0.4F}, 0},
    {{0, 1.45F}, {0.36F, 0.3F}, 1},
    {{0, 1.15F}, {0.38F, 0.3F}, 2},
    {{0.11F, 0.75F}, {0.2F, 0.5F}, 3},
    {{0.11F, 0.25F}, {0.2F, 0.5F}, 4, true},
    {{-0.11F, 0.75F}, {0.2F, 0.5F}, 3},
    {{-0.11F, 0.25F}, {0.2F, 0.5F}, 6, true},
    {{0.32F, 1.7F}, {0.2F, 0.5F}, 1},
    {{0.32F, 1.2F}, {0.2F, 0.5F}, 8},
    {{-0.32F, 1.7F}, {0.2F, 0.5F}, 1},
    {{-0.32F, 1.2F}, {0.2F, 0.5F}, 10},
}};

constexpr float Lean = 30;
constexpr float HingeLimit = 70;

inline engine::Vec2 LimbPosition(const Limb& limb) { return limb.Position.Rotated(Lean) + engine::Vec2{0, 0.5F}; }

inline b2Body* AddBareBox(b2World& world, b2BodyType type, engine::Vec2 position, float angle, engine::Vec2 size) {
    b2BodyDef definition;
    definition.type = type;
    definition.position = {position.X, position.Y};
    definition.angle = engine::ToRadians(angle);
    definition.angularDamping = 0.05F;
    b2Body* body = world.CreateBody(&definition);

    b2PolygonShape box;
    box.SetAsBox(size.X / 2, size.Y / 2);
    // A density of one over the area gives every box a mass of 1: 0.2 by 0.5 is an area of 0.1 and
    // a density of 10.
    body->CreateFixture(&box, 1 / (size.X * size.Y))->SetFriction(0.4F);
    return body;
}

/// Returns the ragdoll's bodies, the first one being its head.
inline std::vector<b2Body*> AddBareRagdoll(b2World& world, engine::Vec2 origin) {
    std::vector<b2Body*> bodies;
    for (const Limb& limb : Limbs) {
        b2Body* body =
            bodies.emplace_back(AddBareBox(world, b2_dynamicBody, origin + LimbPosition(limb), Lean, limb.Size));
        if (limb.HangsFrom < 0) continue;
        b2RevoluteJointDef hinge;
        // Initialize takes the present angle between the two bodies as zero, so the limits count
        // from the pose as built.
        hinge.Initialize(bodies[limb.HangsFrom], body, body->GetWorldPoint({0, limb.Size.Y / 2}));
        hinge.enableLimit = true;
        hinge.lowerAngle = engine::ToRadians(-HingeLimit);
        hinge.upperAngle = engine::ToRadians(HingeLimit);
        world.CreateJoint(&hinge);
    }
    return bodies;
}

}  // namespace tarvelo::bench
