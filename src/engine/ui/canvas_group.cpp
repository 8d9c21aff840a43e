/*
 * Carries out the filters of groups and clips: a group fades the painter, while a clip narrows it
 * to its viewport and tests rays against the same rectangle.
 */
#include "engine/ui/canvas_group.h"

#include "engine/content/fields.h"
#include "engine/render/painter.h"
#include "engine/ui/rect_transform.h"

namespace tarvelo::engine {

void CanvasGroup::Describe(Fields& fields) {
    fields.Optional("alpha", _alpha);
    fields.Optional("interactable", _isInteractable);
    fields.Optional("blocksRays", _blocksRays);
}

Painter CanvasGroup::Filtered(const Painter& world) const { return world.Faded(_alpha); }

Painter Clip::Filtered(const Painter& world) const {
    return world.ClippedTo(Object().DrawnPose().Matrix().Bounds(_viewport->LocalRect()));
}

bool Clip::AdmitsRay(Vec2 worldPoint) const { return _viewport->Contains(worldPoint); }

// Both other methods of `Clip` use `_viewport` unchecked, so a derived class that overrides this
// must still call it.
void Clip::OnCreate() { _viewport = RectTransform::Of(Object()); }

}  // namespace tarvelo::engine
