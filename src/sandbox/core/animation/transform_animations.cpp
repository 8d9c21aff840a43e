/*
 * Turns described settings into a tween on the target whenever `CreateTween` runs. The travelling
 * kinds share one draw of the end point, so a box of end points can give a new place for each
 * tween. Punches and half swings also keep state between tweens: the scale to return to, and the
 * swing once it is worked out.
 */
#include "sandbox/core/animation/transform_animations.h"

#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "sandbox/core/d_math.h"

namespace tarvelo::sandbox {

using namespace engine;

Tween& ScaleAnimation::CreateTween() {
    Tween& tween = Tweens().Scale(Target(), CalculatedTo(), CalculatedDuration());
    return IsFrom() ? tween.From() : tween;
}

Tween& RotateAnimation::CreateTween() {
    return IsLocal() ? Tweens().LocalRotate(Target(), CalculatedTo(), CalculatedDuration(), Turn::Exact)
                     : Tweens().Rotate(Target(), CalculatedTo(), CalculatedDuration(), Turn::Exact);
}

void PunchAnimation::Describe(Fields& fields) {
    DAnimation::Describe(fields);
    fields.Optional("vibratio", _vibratio);
    fields.Optional("elasity", _elasity);
}

// The old punch is killed before the scale is reset, or it could go on changing it. The scale is
// noted only once: a punch cut short at 1.2 on an object of scale 1 is followed by one that starts
// from 1, so repeated punches don't add up.
Tween& PunchAnimation::CreateTween() {
    Tweens().Kill(_lastPunch);
    if (!_originalScale) _originalScale = Target().LocalScale();
    Target().SetLocalScale(*_originalScale);
    _lastPunch = Tweens().PunchScale(Target(), CalculatedTo(), CalculatedDuration(), {_vibratio, _elasity});
    return *_lastPunch;
}

void TravelAnimation::Describe(Fields& fields) {
    DAnimation::Describe(fields);
    fields.Optional("endPoint", _endPoint);
    fields.Optional("endPoint2", _endPoint2);
}

void TravelAnimation::SetEndPoint(Vec2 endPoint) {
    _endPoint = endPoint;
    // A leftover second corner would turn the fixed point back into a random one.
    _endPoint2.reset();
}

std::optional<Vec2> TravelAnimation::DrawEndPoint() const {
    // Without `endPoint` the result is empty, even if `endPoint2` is set.
    return _endPoint && _endPoint2 ? DMath::RandomPointInsideBox(*_endPoint, *_endPoint2) : _endPoint;
}

void MovementAnimation::Describe(Fields& fields) {
    TravelAnimation::Describe(fields);
    fields.Optional("axis", _axis);
    fields.Optional("isHalf", _isHalf);
}

void MovementAnimation::OnBeforeFirstPlayAndInit() {
    // `_swing` doubles as the mark that this is done; a second pass would shift the target and
    // double the duration again.
    if (!_isHalf || _swing) return;
    // Drawn once, since the shift back and the swing must use the same random point. A reach of
    // (2, 0) from x 5 puts the target at x 3 and stores a swing of (4, 0), with twice the time for
    // twice the way.
    const Vec2 reach = DrawDestination();
    Target().SetLocalPosition(Target().LocalPosition() - reach);
    _swing = reach * 2;
    SetDuration(CalculatedDuration() * 2);
}

Tween& MovementAnimation::CreateTween() {
    const Vec2 destination = _swing ? *_swing : DrawDestination();
    return IsLocal() ? Tweens().LocalMove(Target(), destination, CalculatedDuration())
                     : Tweens().Move(Target(), destination, CalculatedDuration());
}

Vec2 MovementAnimation::DrawDestination() {
    if (const std::optional<Vec2> endPoint = DrawEndPoint()) return *endPoint;
    return _axis == Axis::X ? Vec2{CalculatedTo(), 0} : Vec2{0, CalculatedTo()};
}

void JumpAnimation::Describe(Fields& fields) {
    TravelAnimation::Describe(fields);
    fields.Optional("power", _power);
    fields.Optional("steps", _steps);
}

void JumpAnimation::SetEndPoint(Vec2 endPoint) {
    TravelAnimation::SetEndPoint(endPoint);
    ReInit(true);
}

Tween& JumpAnimation::CreateTween() {
    const Vec2 endPoint = DrawEndPoint().value_or(Vec2{});
    const float power = Draw(_power);
    // Fractions in the range are cut off before the draw: (1, 3.9) gives 1 to 3.
    const int steps = DMath::RandomInt(_steps);
    return IsLocal() ? Tweens().LocalJump(Target(), endPoint, power, steps, CalculatedDuration())
                     : Tweens().Jump(Target(), endPoint, power, steps, CalculatedDuration());
}

}  // namespace tarvelo::sandbox
