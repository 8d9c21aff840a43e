/*
 * Converts screen points to world space through the main camera, and tells whether the pointer is
 * over the interface. GetDifference takes a screen point and a world point; GetDistance takes two
 * screen points, so it converts the second first.
 */
#include "sandbox/scene/camera/camera_converter.h"

#include "engine/input/input_state.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"

namespace tarvelo::sandbox {

using namespace engine;

Vec2 CameraConverter::ScreenToWorldPoint(Vec2 screenPoint) const { return MainCamera->ScreenToWorld(screenPoint); }

Vec2 CameraConverter::GetDifference(Vec2 screenPoint, Vec2 worldPoint) const {
    return ScreenToWorldPoint(screenPoint) - worldPoint;
}

float CameraConverter::GetDistance(Vec2 first, Vec2 second) const {
    return GetDifference(first, ScreenToWorldPoint(second)).Length();
}

bool CameraConverter::IsPointerOverUIObject() { return static_cast<bool>(Ui().TopHit(Input().PointerPosition())); }

}  // namespace tarvelo::sandbox
