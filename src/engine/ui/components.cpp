/*
 * Adds the interface's component classes to the caller's registry, grouped as basics, controls and
 * layouts. A new class needs both its include and a place in one of these lists; bases such as
 * `Graphic` and `Control` are not listed.
 */
#include "engine/ui/components.h"

#include "engine/content/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace tarvelo::engine {

void RegisterUiComponents(ComponentRegistry& registry) {
    registry.Add<Canvas, CanvasGroup, Clip, Image, Label, RectTransform>();
    registry.Add<Button, DropDown, Joystick, ScrollView, Slider, Toggle>();
    registry.Add<ColumnLayout, GridLayout, RowLayout>();
}

}  // namespace tarvelo::engine
