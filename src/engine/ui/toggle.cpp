/*
 * Keeps an on/off state, swaps two optional graphics to match and raises an event when the state
 * really changes.
 */
#include "engine/ui/toggle.h"

#include "engine/content/fields.h"
#include "engine/ui/graphic.h"

namespace tarvelo::engine {

void Toggle::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Optional("isOn", _isOn);
    fields.Optional("onGraphic", _onGraphic);
    fields.Optional("offGraphic", _offGraphic);
}

void Toggle::SetOn(bool isOn) {
    // The state is stored before the event, so a listener that sets the same state again ends
    // here.
    if (std::exchange(_isOn, isOn) == isOn) return;
    ShowState();
    Changed(isOn);
}

void Toggle::OnPointerClick(const Pointer& /*pointer*/) {
    if (IsOperable()) SetOn(!_isOn);
}

void Toggle::ShowState() {
    if (_onGraphic) _onGraphic->SetEnabled(_isOn);
    if (_offGraphic) _offGraphic->SetEnabled(!_isOn);
}

}  // namespace tarvelo::engine
