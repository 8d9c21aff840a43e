/*
 * Moves a virtual camera after its target and works out the shot it would show. Advance gathers a
 * target group, chases the target with damping and moves the noise on; Shot then adds the shake
 * and widens the view for a group. The shake goes into the shot alone, so the chase does not feed
 * on it. The chase compares the target's place with the one from the last call, which is why that
 * is forgotten when the target changes or the camera is enabled.
 */
#include "engine/camera/virtual_camera.h"

#include <algorithm>

#include "engine/camera/camera_director.h"
#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/render/display.h"

namespace tarvelo::engine {
namespace {

// After the damping time, a hundredth of a gap is left.
constexpr float DecaysPerDampingTime = 4.605F;

/// What is left of a gap that was `gap` and has been widened by `widening` at an even pace over `seconds`.
/// Being exact for such a motion, it gives the same lag in long and in short frames, and so no judder.
float DampedGap(float gap, float widening, float damping, float seconds) {
    if (damping <= 0) return 0;
    const float decays = seconds * DecaysPerDampingTime / damping;
    // With no time passed the whole gap is left, so the camera stays put, and the division below
    // never meets a zero.
    if (decays <= 0) return gap + widening;
    // The old gap decays in full, the new part only since it arose. With a gap of 0 widened by 1
    // over 0.1 seconds at a damping of 1, about 0.8 is left.
    return gap * std::exp(-decays) - widening * std::expm1(-decays) / decays;
}

/// Smooth, within -1..1, and without a beat that the eye would pick up.
float Wobble(double phase) { return static_cast<float>(0.65 * std::sin(phase) + 0.35 * std::sin(phase * 1.73 + 1)); }

}  // namespace

void CameraFraming::Describe(Fields& fields) {
    fields.Optional("screen", Screen);
    fields.Optional("deadZone", DeadZone);
    fields.Optional("damping", Damping);
    fields.Optional("offset", Offset);
}

void CameraNoise::Describe(Fields& fields) {
    fields.Optional("reach", Reach);
    fields.Optional("rate", Rate);
}

void VirtualCamera::Describe(Fields& fields) {
    fields.Optional("size", _size);
    fields.Optional("priority", _priority);
    fields.Optional("blendTime", _blendTime);
    fields.Optional("target", _target);
    fields.Optional("framing", Framing);
    fields.Optional("noise", Noise);
}

void VirtualCamera::Follow(Ref<GameObject> target) {
    // Otherwise the step from the old target to the new one would pass for motion of the target.
    if (std::exchange(_target, target) != target) _lastTargetPosition.reset();
}

void VirtualCamera::OnEnable() {
    _lastTargetPosition.reset();
    Director().Cameras.Join(*this, _seat);
}

void VirtualCamera::OnDisable() { Director().Cameras.Leave(_seat); }

void CameraTargetGroup::Member::Describe(Fields& fields) {
    fields.Required("target", Target);
    fields.Optional("weight", Weight);
    fields.Optional("radius", Radius);
}

void CameraTargetGroup::Describe(Fields& fields) { fields.Optional("members", _members); }

void CameraTargetGroup::AddMember(Ref<GameObject> target, float weight, float radius) {
    _members.push_back({std::move(target), weight, radius});
}

std::optional<Rect> CameraTargetGroup::Bounds() const {
    std::optional<Rect> bounds;
    for (const Member& member : _members) {
        if (!member.Target || !member.Target->IsActive()) continue;
        const Rect around = Rect::Around(member.Target->Position(), Vec2{2, 2} * member.Radius);
        bounds = bounds ? Rect{Min(bounds->Min, around.Min), Max(bounds->Max, around.Max)} : around;
    }
    return bounds;
}

void CameraTargetGroup::Gather() {
    Vec2 sum;
    float weights = 0;
    for (const Member& member : _members) {
        // A member without weight does not pull the middle, though Bounds still makes room for it.
        if (!member.Target || !member.Target->IsActive() || member.Weight <= 0) continue;
        sum += member.Target->Position() * member.Weight;
        weights += member.Weight;
    }
    // With nothing to weigh, the group stays where it was instead of dividing by zero.
    if (weights > 0) Object().SetPosition(sum / weights);
}

void VirtualCamera::Advance(float seconds) {
    if (_target) {
        // The group has to move before the chase reads its pose.
        if (const auto group = _target->GetComponent<CameraTargetGroup>()) group->Gather();
    }
    if (_target) ChaseTarget(seconds);
    // Adding up the phase lets rate and frequency change at any time without a jump in the
    // picture.
    _noisePhase += 2 * Pi * Noise.Rate * Noise.Frequency * seconds;
    _hasShown = true;
}

void VirtualCamera::ChaseTarget(float seconds) {
    const Vec2 target = _target->DrawnPose().Position + Framing.Offset;
    const Vec2 lastTarget = std::exchange(_lastTargetPosition, target).value_or(target);

    const Vec2 view = Vec2{Display().Aspect(), 1} * (2 * _size);
    // At a size of 5 the view is 10 units high, so a screen height of 0.75 frames a point 2.5
    // units above the camera.
    const Vec2 framed = Object().Position() + (Framing.Screen - Vec2{0.5F, 0.5F}) * view;
    const Vec2 slack = Framing.DeadZone * view / 2;
    // The gap is zero inside the dead zone and counts from its edge outside: with a slack of 1, a
    // point 1.5 above the framed one has a gap of 0.5.
    const auto gapTo = [&](Vec2 point) { return point - Min(Max(point, framed - slack), framed + slack); };

    const Vec2 gap = gapTo(target);
    // Both gaps are taken from the same camera position, so their difference comes from the
    // target's motion alone.
    const Vec2 lastGap = gapTo(lastTarget);
    // Until the first Advance is over the damping is zero, which leaves no gap and puts the camera
    // straight on its target.
    const Vec2 damping = _hasShown ? Framing.Damping : Vec2{};
    const Vec2 left{DampedGap(lastGap.X, gap.X - lastGap.X, damping.X, seconds),
                    DampedGap(lastGap.Y, gap.Y - lastGap.Y, damping.Y, seconds)};
    Object().SetPosition(Object().Position() + gap - left);
}

CameraShot VirtualCamera::Shot() const {
    const Vec2 shake{Wobble(_noisePhase), Wobble(_noisePhase * 0.81 + 2)};
    float size = _size;
    // A group is kept wholly in view: the shot grows until its bounds fit around the camera's place.
    if (const auto group = _target ? _target->GetComponent<CameraTargetGroup>() : nullptr) {
        if (const std::optional<Rect> bounds = group->Bounds()) {
            const Vec2 centre = Object().Position();
            const Vec2 reach = Max(bounds->Max - centre, centre - bounds->Min);
            // Size is half the height, so a sideways reach is divided by the aspect: 8 units at
            // 16:9 need a size of 4.5.
            size = std::max({size, reach.Y, reach.X / Display().Aspect()});
        }
    }
    return {Object().DrawnPose().Position + shake * (Noise.Reach * Noise.Amplitude), size};
}

}  // namespace tarvelo::engine
