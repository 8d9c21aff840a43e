/*
 * Gives controls their pressed and disabled looks and counts the fingers that hold them down. The
 * pointer handlers change the count, and `Filtered` reads it at each draw.
 */
#include "engine/ui/control.h"

#include "engine/audio/mixer.h"
#include "engine/content/fields.h"
#include "engine/render/painter.h"

namespace tarvelo::engine {

void Control::Describe(Fields& fields) {
    fields.Optional("interactable", _isInteractable);
    fields.Optional("disabledTint", _disabledTint);
    fields.Optional("pressedTint", _pressedTint);
    fields.Optional("sink", _sink);
    fields.Optional("pressSound", _pressSound);
}

Painter Control::Filtered(const Painter& world) const {
    if (!_isInteractable) return world.Tinted(_disabledTint);
    if (!IsPressed()) return world;
    // The sink is a direction in the object's own axes, so it turns and scales with the object but
    // ignores its position.
    return world.Tinted(_pressedTint).In({.Origin = Object().WorldPose().Matrix().Direction({0, -_sink})});
}

bool Control::IsOperable() const {
    // Starts at the control's own object, and one enabled group that is not interactable anywhere
    // up to the root is enough to refuse.
    for (Ref<GameObject> object = Object(); object; object = object->Parent()) {
        const auto group = object->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable()) return false;
    }
    return _isInteractable && IsActiveAndEnabled();
}

void Control::OnPointerDown(const Pointer& /*pointer*/) {
    if (!IsOperable()) return;
    ++_fingerCount;
    Audio().PlayLoose(_pressSound);
}

// A press refused by `OnPointerDown` was not counted, yet its release can arrive here, so the
// count is held at zero.
void Control::OnPointerUp(const Pointer& /*pointer*/) { _fingerCount = std::max(_fingerCount - 1, 0); }

}  // namespace tarvelo::engine
