#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/pose.h"

namespace tarvelo::engine {

/// Turns the poses that a kinematic body is given, frame after frame, into a steady motion for the solver, so that
/// it pushes and carries other bodies. A single move, or too long a one, is a jump and gives none.
class Glide {
public:
    struct Motion {
        Vec2 Start;
        float StartAngle;
        Vec2 Velocity;
        float AngularVelocity;
    };

    /// The body's transform has just been written.
    void NoteMove();
    bool HasNews() const { return _hasMoved; }

    /// The next move counts as a jump.
    void Interrupt() { *this = {}; }

    /// The motion for the coming step, if the body is gliding.
    std::optional<Motion> Next(const Pose& pose, float seconds);

private:
    struct Sample {
        Vec2 Position;
        float Angle;
        double Time;
    };

    void TakeSample(const Pose& pose, float seconds);

    std::optional<Sample> _sample;
    double _movedAt = 0;
    std::int64_t _movedInFrame = 0;
    bool _hasMoved = false;
    bool _isGliding = false;
    Vec2 _velocity;
    float _angularVelocity = 0;
};

}  // namespace tarvelo::engine
