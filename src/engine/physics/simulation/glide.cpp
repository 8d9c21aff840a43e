#include "engine/physics/simulation/glide.h"

#include <utility>

#include "engine/core/clock.h"

namespace tarvelo::engine {
namespace {

constexpr float MaxPause = 0.15F;  // seconds of game time between two moves
constexpr float MaxSpeed = 120;
constexpr float MaxAngularSpeed = 4000;

}  // namespace

void Glide::NoteMove() {
    _hasMoved = true;
    _movedAt = Time().Now();
    _movedInFrame = Time().Frame();
}

std::optional<Glide::Motion> Glide::Next(const Pose& pose, float seconds) {
    if (std::exchange(_hasMoved, false)) {
        TakeSample(pose, seconds);
    } else if (Time().Frame() != _movedInFrame + 1) {
        // Only the later steps of a long frame go without news of a body that is still moving.
        _isGliding = false;
    }
    if (!_isGliding) return std::nullopt;

    // Frames and steps beat against each other, so the pose is carried to the moment at which the step begins.
    const float lead = std::min(static_cast<float>(Time().Now() - _movedAt), MaxPause) - seconds;
    return Motion{pose.Position + _velocity * lead, pose.Angle + _angularVelocity * lead, _velocity, _angularVelocity};
}

void Glide::TakeSample(const Pose& pose, float seconds) {
    const std::optional<Sample> previous = std::exchange(_sample, Sample{pose.Position, pose.Angle, _movedAt});
    _isGliding = false;
    if (!previous) return;

    // A body that both its parent and a script move can have two moves a mere instant apart.
    const float interval = std::max(static_cast<float>(_movedAt - previous->Time), seconds / 2);
    _velocity = (pose.Position - previous->Position) / interval;
    _angularVelocity = DeltaAngle(previous->Angle, pose.Angle) / interval;
    _isGliding =
        interval <= MaxPause && _velocity.Length() <= MaxSpeed && std::abs(_angularVelocity) <= MaxAngularSpeed;
}

}  // namespace tarvelo::engine
