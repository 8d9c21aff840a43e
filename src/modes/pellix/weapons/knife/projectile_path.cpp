/*
 * Turns pointer events into a list of points. A press that meets something with its raycast arms
 * the drawing, drags then move the finger effect and collect points, and the release hands them on
 * through PathCompleted. _isActive links the three steps, so a drag or release without an accepted
 * press does nothing.
 */
#include "modes/pellix/weapons/knife/projectile_path.h"

#include <utility>

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/particles/line_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "modes/pellix/player/player_input.h"

namespace tarvelo::pellix {

using namespace engine;

namespace {

constexpr float PointSpacing = 0.2F;

}  // namespace

void ProjectilePath::Describe(Fields& fields) {
    fields.Required("lineRenderer", _lineRenderer);
    fields.Required("fingerPoint", _fingerPoint);
    fields.Optional("raycastDistance", _raycastDistance);
    fields.Required("layer", _layer);
    fields.Required("direction", _direction);
}

void ProjectilePath::Construct(PlayerInput& input) {
    input.PointerDown.Subscribe(this, &ProjectilePath::OnPress);
    input.PointerDrag.Subscribe(this, &ProjectilePath::OnDrag);
    input.PointerUp.Subscribe(this, &ProjectilePath::OnRelease);
    _fingerPoint->SetActive(false);
}

void ProjectilePath::OnPress(Vec2 point) {
    if (!_canDraw) return;
    const auto start = Physics().Raycast(point, _direction, _raycastDistance, _layer);
    if (!start) return;

    _isActive = true;
    _fingerPoint->SetPosition(start->Collider->Object().Position());
    _fingerPoint->SetActive(true);
}

void ProjectilePath::OnDrag(Vec2 point) {
    if (!_isActive) return;
    _fingerPoint->SetPosition(point);
    // Points within 0.2 of the last kept one are dropped: drags at x = 0, 0.15 and 0.3 on one row
    // keep 0 and 0.3.
    if (!_points.empty() && (point - _points.back()).Length() <= PointSpacing) return;

    _points.push_back(point);
    if (_points.size() > 1) _lineRenderer->Points = _points;
}

void ProjectilePath::OnRelease() {
    if (!std::exchange(_isActive, false)) return;
    _fingerPoint->SetActive(false);
    // Listeners get a reference to _points, which is cleared right after, so one that needs the
    // points later has to copy them.
    if (_points.size() > 1) PathCompleted(_points);
    _points.clear();
}

}  // namespace tarvelo::pellix
