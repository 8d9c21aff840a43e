/*
 * Keeps linked parts together: one component redraws a line to a plate in each late update, and
 * the other moves a body to its own position in each fixed update.
 */
#include "sandbox/items/machines/linkage.h"

#include "engine/content/fields.h"
#include "engine/particles/line_renderer.h"
#include "engine/physics/rigid_body.h"

namespace tarvelo::sandbox {

using namespace engine;

void HydraulicPistonAnimate::Describe(Fields& fields) {
    fields.Required("lineRenderer", _lineRenderer);
    fields.Required("upperPlate", _upperPlate);
}

void HydraulicPistonAnimate::OnLateUpdate() {
    _lineRenderer->Points = {Vec2{}, Object().ToLocal(_upperPlate->Position())};
}

void SetPosition::Describe(Fields& fields) { fields.Optional("targetObject", _targetObject); }

void SetPosition::OnFixedUpdate() {
    // The field is optional, so it may be empty.
    if (_targetObject) _targetObject->MoveTo(Object().Position());
}

}  // namespace tarvelo::sandbox
