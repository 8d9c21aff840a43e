/*
 * Slides the panel between its placed position and a lowered one, and changes the button's picture
 * when a slide completes. The start records the placed position as the open one, and each target
 * is worked out from it, so presses in mid-slide cannot make the panel drift.
 */
#include "services/events/events_panel_display_handler.h"

#include "engine/animation/tweens.h"
#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace tarvelo::services {

using namespace engine;

void EventPanelDisplayButton::Describe(Fields& fields) {
    fields.Required("showHideButton", ShowHideButton);
    fields.Required("buttonImage", _buttonImage);
    fields.Required("openSprite", _openSprite);
    fields.Required("closeSprite", _closeSprite);
}

void EventPanelDisplayButton::ShowState(bool isOpen) const {
    _buttonImage->SetSprite(isOpen ? _openSprite : _closeSprite);
}

void EventsPanelDisplayHandler::Describe(Fields& fields) {
    fields.Required("panelTransform", _panelTransform);
    fields.Required("panelDisplayButton", _panelDisplayButton);
    fields.Required("moveAnimationTime", _moveAnimationTime);
    fields.Required("moveDistance", _moveDistance);
    fields.Optional("isVisible", _isVisible);
}

void EventsPanelDisplayHandler::OnStart() {
    _panelOpenLocalPosition = _panelTransform->LocalPosition();
    _panelDisplayButton.ShowHideButton->Clicked.Subscribe(this, &EventsPanelDisplayHandler::Toggle);
    // Zero seconds puts a panel that starts hidden in its place without a slide, after the open
    // position was read.
    Slide(0);
}

void EventsPanelDisplayHandler::Toggle() {
    LogInfo("Click");
    SetVisible(!_isVisible);
    Slide(_moveAnimationTime);
}

void EventsPanelDisplayHandler::Slide(float seconds) {
    // With the open Y at 40 and a distance of 300, hidden is at -260.
    const float y = _panelOpenLocalPosition.Y - (_isVisible ? 0 : _moveDistance);
    Tweens().KillOwn();
    Tweens().LocalMoveY(_panelTransform, y, seconds).OnComplete([this] { _panelDisplayButton.ShowState(_isVisible); });
}

}  // namespace tarvelo::services
