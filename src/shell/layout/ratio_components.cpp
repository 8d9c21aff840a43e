/*
 * Two adapters that reshape the world for unusual screens: one resizes and moves a camera, the
 * other stretches an object's horizontal position. `Initialize` must run before `UpdateState`,
 * which works from the originals noted there and so never compounds earlier changes.
 */
#include "shell/layout/ratio_components.h"

#include "engine/content/fields.h"
#include "engine/render/camera.h"

namespace tarvelo::shell {

using namespace engine;

void CameraRatioComponent::Describe(Fields& fields) {
    fields.Required("distantSize", _distantSize);
    fields.Optional("distantPosition", _distantPosition);
}

void CameraRatioComponent::Initialize() {
    // A second call must not record the distant view as the normal one.
    if (_camera) return;
    _camera = Object().GetComponent<Camera>();
    _normalSize = _camera->Size();
    _normalPosition = Object().Position();
}

void CameraRatioComponent::UpdateState(float coefficient) {
    const bool isNarrow = coefficient < _coefficientBorder;
    _camera->SetSize(isNarrow ? _distantSize : _normalSize);
    Object().SetPosition(isNarrow ? _distantPosition : _normalPosition);
}

void HorizontalRatioComponent::Describe(Fields& fields) { fields.Optional("offset", _offset); }

void HorizontalRatioComponent::Initialize() {
    if (!_originPosition) _originPosition = Object().LocalPosition();
}

void HorizontalRatioComponent::UpdateState(float coefficient) {
    // With an offset of 1 and a coefficient of 1.5, an object laid out at x = 4 moves to 6; at 1.2
    // or below it stands at 4 again.
    const float spread = coefficient > _coefficientBorder ? _offset * coefficient : 1;
    Object().SetLocalPosition(_originPosition.value() * Vec2{spread, 1});
    Object().SetLocalZ(0);
}

}  // namespace tarvelo::shell
