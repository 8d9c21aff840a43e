/*
 * Adds clicks to the base control: one that arrives while the button is not operable is dropped
 * before `_onClick` or `Clicked` runs.
 */
#include "engine/ui/button.h"

#include "engine/content/fields.h"

namespace tarvelo::engine {

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Optional("onClick", _onClick);
}

void Button::OnPointerClick(const Pointer& /*pointer*/) {
    if (!IsOperable()) return;
    _onClick();
    Clicked();
}

}  // namespace tarvelo::engine
