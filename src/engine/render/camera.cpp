/*
 * Derives the mappings between display pixels and the world from an object's pose and a
 * half-height in world units, and joins or leaves the roster from which the main camera is picked.
 */
#include "engine/render/camera.h"

#include "engine/content/fields.h"
#include "engine/render/display.h"
#include "engine/render/render_system.h"

namespace tarvelo::engine {
namespace {

constexpr float MinSize = 0.01F;

}  // namespace

Ref<Camera> Camera::Main() {
    Ref<Camera> last;
    Rendering().Cameras.ForEach([&last](Camera& camera) { last = camera; });
    return last;
}

void Camera::Describe(Fields& fields) {
    fields.Optional("size", _size);
    fields.Optional("background", _background);
}

void Camera::SetSize(float size) { _size = std::max(MinSize, size); }

Vec2 Camera::ScreenToWorld(Vec2 screenPoint) const { return ScreenToWorld().Point(screenPoint); }

Affine Camera::ScreenToWorld() const {
    const Pose& pose = Object().WorldPose();
    const Vec2 centre = Display().Size() / 2;
    // World units for one pixel: a size of 5 on a display 600 high gives 5 / 300, so 60 pixels
    // make a unit.
    const Vec2 axis = pose.Axis * (_size / centre.Y);
    return {axis, axis.Perpendicular(), pose.Position - centre.TurnedBy(axis)};
}

Affine Camera::WorldToScreen() const {
    const Pose& pose = Object().WorldPose();
    const Vec2 centre = Display().Size() / 2;
    // Mirroring the axis turns the other way and the scale is inverted, which undoes
    // `ScreenToWorld` while `pose.Axis` has length 1.
    const Vec2 axis = Vec2{pose.Axis.X, -pose.Axis.Y} * (centre.Y / _size);
    return {axis, axis.Perpendicular(), centre - pose.Position.TurnedBy(axis)};
}

Rect Camera::View() const { return ScreenToWorld().Bounds(Display().Bounds()); }

void Camera::OnEnable() { Rendering().Cameras.Join(*this, _seat); }

void Camera::OnDisable() { Rendering().Cameras.Leave(_seat); }

}  // namespace tarvelo::engine
