/*
 * Drives a virtual camera's framing from a config and the motion of a body. Setting up a config
 * picks the body whose speed sets the zoom; each update then eases the lens size and slides the
 * target sideways on the screen.
 */
#include "sandbox/scene/camera/camera_controller.h"

#include "engine/camera/virtual_camera.h"
#include "engine/content/content_library.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/display.h"
#include "shell/input/input_root.h"

namespace tarvelo::sandbox {

using namespace engine;

void CameraConfig::Describe(Fields& fields) {
    fields.Optional("autoZoom", AutoZoom);
    fields.Optional("dampingX", DampingX);
    fields.Optional("velocityToZoom", VelocityToZoom);
    fields.Optional("orthographicSize", OrthographicSize);
    fields.Optional("zoomSpeed", ZoomSpeed);
}

void CameraController::Describe(Fields& fields) {
    fields.Required("virtualCamera", _virtualCamera);
    fields.Required("defaultConfig", _defaultConfig);
    fields.Optional("horizontalOffsetSpeed", _horizontalOffsetSpeed);
    fields.Required("screenYOffset", _screenYOffset);
    fields.Required("screenXOffset", _screenXOffset);
}

void CameraController::Construct(shell::IScroll& scroll) {
    _mapScroller = scroll.MapScroller();
    SetUpDefaultConfig();
}

void CameraController::SetUpCameraConfig(Config<CameraConfig> config, Ref<RigidBody> targetBody) {
    _currentCameraConfig = config;
    _virtualCamera->Framing.Damping.X = config->DampingX;

    const Ref<GameObject> followed = _virtualCamera->Target();
    // The body is looked up once, here, so a target followed later is not watched until the next
    // set-up.
    if (!targetBody && followed) targetBody = followed->GetComponent<RigidBody>();
    _targetBody = config->AutoZoom ? targetBody : nullptr;
}

void CameraController::SetPosition(Vec2 position) { _virtualCamera->Object().SetPosition(position); }

void CameraController::Frame(Rect area) {
    SetPosition(area.Centre());
    // The size is half the visible height. With an aspect of 2, an area of 40 by 10 needs a height
    // of 40 / 2 = 20, so the size is 10.
    _virtualCamera->SetSize(std::max(area.Size().Y, area.Size().X / Display().Aspect()) / 2);
}

void CameraController::BeginFollowTarget(GameObject& target) { _virtualCamera->Follow(target); }

void CameraController::StopFollowTarget() {
    // Cleared first, because SetScrolling ignores calls while there is a target.
    _virtualCamera->Follow(nullptr);
    _horizontalDirection = 0;
    EnableMovement();
}

void CameraController::SetScrolling(bool isOn) {
    if (_mapScroller && !_virtualCamera->Target()) _mapScroller->SetActive(isOn);
}

void CameraController::OnUpdate() {
    if (_targetBody) ZoomWithSpeed(_targetBody->Velocity().Length());
    SlideSideways();
}

void CameraController::ZoomWithSpeed(float speed) {
    const CameraConfig& config = *_currentCameraConfig;
    // With the default config, a speed of 10 gives a pace of 0.5 and a size of 7.5. Speeds below
    // VelocityToZoom.X count as X.
    const float pace = InverseLerp(0, config.VelocityToZoom.Y, std::max(speed, config.VelocityToZoom.X));
    const float size = Lerp(config.OrthographicSize.X, config.OrthographicSize.Y, pace);

    _autoZoom = Lerp(_autoZoom, size, config.ZoomSpeed * Time().Delta());
    _virtualCamera->SetSize(_autoZoom);
    _virtualCamera->Framing.Screen.Y = Lerp(_screenYOffset.X, _screenYOffset.Y, pace);
}

void CameraController::SlideSideways() {
    const float slide = _horizontalDirection * _horizontalOffsetSpeed * Time().Delta();
    // A direction of 0 holds the offset where it is. The clamp needs _screenXOffset.X to be no
    // greater than its Y.
    _horizontalOffset = std::clamp(_horizontalOffset + slide, _screenXOffset.X, _screenXOffset.Y);
    _virtualCamera->Framing.Screen.X = 0.5F + _horizontalOffset;
}

}  // namespace tarvelo::sandbox
