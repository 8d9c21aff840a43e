/*
 * Exposes both colours as optional fields and the toggle as an action, which flips the colour that
 * `CurrentColor` returns.
 */
#include "sandbox/scene/debug/collider_visualizer.h"

#include "engine/content/fields.h"

namespace tarvelo::sandbox {

using namespace engine;

void ColliderVisualizer::Describe(Fields& fields) {
    fields.Optional("color", _color);
    fields.Optional("alternativeColor", _alternativeColor);
    fields.Action("ToggleColor", [this] { ToggleColor(); });
}

}  // namespace tarvelo::sandbox
