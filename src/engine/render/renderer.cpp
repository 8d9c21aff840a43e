/*
 * Enrols a renderer with the render system while it is enabled, and gives subclasses the painter
 * and paint they draw with.
 */
#include "engine/render/renderer.h"

#include "engine/content/fields.h"
#include "engine/render/painter.h"
#include "engine/render/render_system.h"

namespace tarvelo::engine {

void Renderer::Describe(Fields& fields) {
    Sorted::Describe(fields);
    fields.Optional("color", _color);
    fields.Optional("tint", _tint);
    fields.Optional("darkPoint", _darkPoint);
    fields.Optional("additive", _isAdditive);
}

void Renderer::OnEnable() {
    // Whatever groups were found before this enabling no longer count as known.
    _knowsItsGroups = false;
    Rendering().Renderers.Join(*this, _seat);
}

void Renderer::OnDisable() { Rendering().Renderers.Leave(_seat); }

Painter Renderer::InOwnSpace(const Painter& world) const { return world.In(Object().DrawnPose().Matrix()); }

Paint Renderer::OwnPaint() const { return {_color * _tint, _darkPoint, _isAdditive}; }

}  // namespace tarvelo::engine
