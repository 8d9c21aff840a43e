/*
 * Ties a renderer to its object's rectangle and keeps it in the interface's roster of graphics
 * while it is enabled.
 */
#include "engine/ui/graphic.h"

#include "engine/content/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace tarvelo::engine {

void Graphic::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional("blocksRays", _blocksRays);
}

RectTransform& Graphic::Frame() const {
    // Found here as well, for callers that ask before `OnCreate` has run.
    if (!_frame) _frame = RectTransform::Of(Object());
    return *_frame;
}

void Graphic::OnCreate() {
    _frame = RectTransform::Of(Object());
    // Layer 0 counts as having none chosen, and a graphic outside a canvas keeps it.
    if (Object().Layer() == 0 && Canvas::Of(Object())) Object().SetLayer(UiLayer);
}

void Graphic::OnEnable() {
    Renderer::OnEnable();
    Ui().Graphics.Join(*this, _raySeat);
}

void Graphic::OnDisable() {
    Renderer::OnDisable();
    Ui().Graphics.Leave(_raySeat);
}

}  // namespace tarvelo::engine
