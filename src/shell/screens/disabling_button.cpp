/*
 * One flag sets both the sprite and whether the button can be used, so the two change together;
 * both components are looked up again at each switch.
 */
#include "shell/screens/disabling_button.h"

#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace tarvelo::shell {

using namespace engine;

void DisablingButton::Describe(Fields& fields) {
    fields.Required("enabledSprite", _enabledSprite);
    fields.Required("disabledSprite", _disabledSprite);
}

void DisablingButton::Switch(bool isOn) const {
    Object().GetComponent<Image>()->SetSprite(isOn ? _enabledSprite : _disabledSprite);
    Object().GetComponent<Button>()->SetInteractable(isOn);
}

}  // namespace tarvelo::shell
