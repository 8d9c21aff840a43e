/*
 * Switches a list of objects on or off together, with both directions offered to content as
 * actions; an empty list makes them do nothing.
 */
#include "sandbox/scene/windows/ui_visual.h"

#include "engine/content/fields.h"
#include "engine/core/game_object.h"

namespace tarvelo::sandbox {

using namespace engine;

void UIVisual::Describe(Fields& fields) {
    fields.Required("visual", _visual);
    fields.Action("Show", [this] { Show(); });
    fields.Action("Hide", [this] { Hide(); });
}

void UIVisual::SetShown(bool isShown) const {
    for (const Ref<GameObject>& object : _visual) object->SetActive(isShown);
}

}  // namespace tarvelo::sandbox
