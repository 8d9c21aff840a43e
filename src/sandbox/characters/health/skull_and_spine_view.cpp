/*
 * Shows the skull by activating its own object and enabling the main renderer, then activates the
 * object of each spine segment, which need not lie under this one.
 */
#include "sandbox/characters/health/skull_and_spine_view.h"

#include "engine/content/fields.h"
#include "engine/render/sprite_renderer.h"

namespace tarvelo::sandbox {

using namespace engine;

void SkullAndSpineView::Describe(Fields& fields) {
    fields.Required("mainSpriteRenderer", _mainSpriteRenderer);
    fields.Optional("spineSegments", _spineSegments);
}

void SkullAndSpineView::Show() const {
    Object().SetActive(true);
    _mainSpriteRenderer->SetEnabled(true);
    for (const Ref<SpriteRenderer>& segment : _spineSegments) segment->Object().SetActive(true);
}

}  // namespace tarvelo::sandbox
