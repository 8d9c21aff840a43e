#pragma once

#include "engine/content/fields.h"
#include "engine/core/clock.h"

namespace tarvelo::drumfire {

/// A shell's scripted path: its launch speed fades while a downward speed grows, each over its own time.
class ProjectileMovement {
public:
    float LifeTime = 5;  // seconds of flight
    float AnimationSpeed = 1;

    void Describe(engine::Fields& fields) {
        fields.Optional("fullFallSpeed", _fullFallSpeed);
        fields.Optional("fallAccelerationTime", _fallAccelerationTime);
        fields.Optional("slowAccelerationTime", _slowAccelerationTime);
        fields.Optional("lifeTime", LifeTime);
        fields.Optional("animationSpeed", AnimationSpeed);
    }

    /// The way of one physics step, after `elapsedTime` seconds of flight.
    engine::Vec2 GetNextPosition(float elapsedTime, float initialSpeed, engine::Vec2 forward,
                                 float animationSpeed) const {
        const float slow = 1 - engine::Clamp01(elapsedTime / _slowAccelerationTime);
        const float fall = engine::Clamp01(elapsedTime / _fallAccelerationTime);
        return (forward * (initialSpeed * slow) + engine::Vec2{0, -1} * (_fullFallSpeed * fall)) *
               (animationSpeed * engine::Clock::FixedDelta);
    }

private:
    float _fullFallSpeed = 10;        // units a second
    float _fallAccelerationTime = 5;  // seconds
    float _slowAccelerationTime = 5;  // seconds
};

}  // namespace tarvelo::drumfire
