/*
 * Writes the level's number into a label and the share of health left into an image's fill, which
 * is also where Fill reads it back.
 */
#include "modes/tolvern/hud/level_viewer.h"

#include <string>

#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace tarvelo::tolvern {

using namespace engine;

void LevelViewer::Describe(Fields& fields) { fields.Required("text", _text); }

void LevelViewer::Construct(int level) const { _text->SetText(std::to_string(level + 1)); }

void PlayerHealthsBar::Describe(Fields& fields) { fields.Required("fill", _fill); }

void PlayerHealthsBar::Construct() const { _fill->SetFill(1); }

void PlayerHealthsBar::OnValueChanged(float currentvalue, float maxFloat) const {
    // Health 30 of 120 gives 0.25; the test for 0 avoids a division by zero and shows an empty
    // bar.
    _fill->SetFill(maxFloat == 0 ? 0 : Clamp01(currentvalue / maxFloat));
}

float PlayerHealthsBar::Fill() const { return _fill->Fill(); }

}  // namespace tarvelo::tolvern
