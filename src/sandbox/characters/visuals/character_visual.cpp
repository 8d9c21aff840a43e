/*
 * Switches a list of sprite renderers on or off together, by call or by named action.
 */
#include "sandbox/characters/visuals/character_visual.h"

#include "engine/content/fields.h"
#include "engine/render/sprite_renderer.h"

namespace tarvelo::sandbox {

using namespace engine;

void CharacterVisual::Describe(Fields& fields) {
    fields.Optional("visuals", _visuals);
    fields.Action("Show", [this] { Show(); });
    fields.Action("Hide", [this] { Hide(); });
}

// The new sprites keep their present visibility until the next Show or Hide.
void CharacterVisual::ResetVisuals(const GameObject& target) {
    _visuals = target.GetComponentsInChildren<SpriteRenderer>();
}

void CharacterVisual::SetVisible(bool isVisible) const {
    for (const Ref<SpriteRenderer>& visual : _visuals) {
        // Empty entries are passed over so that the rest still change.
        if (visual) visual->SetEnabled(isVisible);
    }
}

}  // namespace tarvelo::sandbox
