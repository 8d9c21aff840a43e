#pragma once

#include "engine/content/fields.h"
#include "engine/core/clock.h"

namespace tarvelo::drumfire {

/// A shell's scripted path: its launch speed fades while a downward speed grows, each over its own time.
struct ProjectileMovement {
    float FullFallSpeed = 10;        // units a second
    float FallAccelerationTime = 5;  // seconds
    float SlowAccelerationTime = 5;  // seconds
    float LifeTime = 5;              // seconds of flight
    float AnimationSpeed = 1;

    void Describe(engine::Fields& fields) {
        fields.Optional("fullFallSpeed", FullFallSpeed);
        fields.Optional("fallAccelerationTime", FallAccelerationTime);
        fields.Optional("slowAccelerationTime", SlowAccelerationTime);
        fields.Optional("lifeTime", LifeTime);
        fields.Optional("animationSpeed", AnimationSpeed);
    }

    /// The way of one physics step, after `elapsedTime` seconds of flight.
    engine::Vec2 GetNextPosition(float elapsedTime, float initialSpeed, engine::Vec2 forward,
                                 float animationSpeed) const {
        const float slow = 1 - engine::Clamp01(elapsedTime / SlowAccelerationTime);
        const float fall = engine::Clamp01(elapsedTime / FallAccelerationTime);
        return (forward * (initialSpeed * slow) + engine::Vec2{0, -1} * (FullFallSpeed * fall)) *
               (animationSpeed * engine::Clock::FixedDelta);
    }
};

}  // namespace tarvelo::drumfire
