/*
 * Turns presses, movements and zoom steps into changes of the action camera. A press decides
 * whether the drag may pan, movements shift the camera and record a glide target, and after the
 * release Tick eases towards that target until its time runs out.
 */
#include "shell/input/scroll_root.h"

#include "engine/camera/virtual_camera.h"
#include "engine/content/fields.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "shell/input/ray_caster.h"

namespace tarvelo::shell {

using namespace engine;

namespace {

constexpr float ZoomModifier = 0.1F;
constexpr float InertiaPower = 0.1F;  // the part of the way that a glide covers in a frame
constexpr float LengthModifier = 9;   // a glide heads for this many of the last steps
constexpr float ScreenCorrection = 2;

}  // namespace

void CameraBounds::Describe(Fields& fields) {
    fields.Optional("nearZoomLimit", NearZoomLimit);
    fields.Optional("farZoomLimit", FarZoomLimit);
    fields.Optional("left", Left);
    fields.Optional("right", Right);
    fields.Optional("top", Top);
    fields.Optional("bottom", Bottom);
}

ScrollRoot::ScrollRoot(Ref<Camera> camera, Ref<VirtualCamera> actionCamera, const CameraBounds& bounds,
                       Ref<IRayCaster> rayCaster)
    : _camera(camera),
      _actionCamera(actionCamera),
      _cameraBounds(bounds),
      _rayCaster(rayCaster),
      _currentZoom(camera->Size()) {}

void ScrollRoot::OnStartedClick(Vec2 position) {
    Ref<Entity> entity;
    _canMove = _rayCaster->TryGetEntity(position, entity) || !_rayCaster->IsNotUIObject(position);
    _isMoving = true;
    // A new press stops a glide that is still running.
    _speed = 0;
}

void ScrollRoot::OnMoving(Vec2 delta) {
    if (!_isActive || _canMove) return;
    // The size of the last movement becomes the glide's length in seconds: a delta of (0.2, 0.1)
    // allows 0.3 seconds.
    _speed = std::abs(delta.X) + std::abs(delta.Y);

    const Vec2 screenModifier{Display().Aspect(), ScreenCorrection};
    // Scaling by the camera size makes a drag cover more world when zoomed out. At size 5 and
    // aspect 1.5, a delta of (0.2, 0.1) gives a step of (0.15, 0.1).
    const Vec2 step = delta * screenModifier * (_camera->Size() * ZoomModifier);
    GameObject& rig = _actionCamera->Object();
    _nextPosition = rig.Position() + step * LengthModifier;
    rig.SetPosition(_cameraBounds.Clamp(rig.Position() + step));
}

void ScrollRoot::OnEndedClick(Vec2 /*position*/) {
    _isMoving = false;
    _canMove = false;
}

void ScrollRoot::OnZooming(float delta) {
    if (delta == 0 || !_isActive) return;
    // The stored sum itself is clamped, so zooming on at a limit builds up nothing that must be
    // undone first.
    _currentZoom = std::clamp(_currentZoom + delta, _cameraBounds.NearZoomLimit, _cameraBounds.FarZoomLimit);
    _actionCamera->SetSize(_currentZoom);
}

void ScrollRoot::Tick() {
    if (_speed <= 0 || _isMoving) return;
    _speed -= Time().Delta();
    GameObject& rig = _actionCamera->Object();
    // Each frame covers a tenth of what remains: from 0 towards 10 it reaches 1, then 1.9.
    rig.SetPosition(Lerp(rig.Position(), _cameraBounds.Clamp(_nextPosition), InertiaPower));
}

}  // namespace tarvelo::shell
