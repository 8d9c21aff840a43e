/*
 * Mirrors the toggle's state in a panel and a pair of images, at creation and then at each change.
 */
#include "shell/settings/custom_toggle.h"

#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "shell/settings/switchable_panel.h"

namespace tarvelo::shell {

using namespace engine;

void CustomToggle::Describe(Fields& fields) {
    Toggle::Describe(fields);
    fields.Optional("switchablePanel", _switchablePanel);
    fields.Optional("onImage", _onImage);
    fields.Optional("offImage", _offImage);
}

void CustomToggle::OnCreate() {
    Toggle::OnCreate();
    Changed.Subscribe(this, &CustomToggle::SetState);
    // The event tells only of later changes, so the state at creation is applied by hand.
    SetState(IsOn());
}

void CustomToggle::SetState(bool isActive) const {
    // One missing part leaves the other two untouched as well.
    if (!_switchablePanel || !_onImage || !_offImage) return;
    isActive ? _switchablePanel->Activate() : _switchablePanel->Deactivate();
    _onImage->SetEnabled(isActive);
    _offImage->SetEnabled(!isActive);
}

}  // namespace tarvelo::shell
