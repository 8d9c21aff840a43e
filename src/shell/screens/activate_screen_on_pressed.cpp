/*
 * Subscribes the screen's Activate to the click of the button on the same object. Without a screen
 * no button is looked up, so none is needed.
 */
#include "shell/screens/activate_screen_on_pressed.h"

#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "shell/screens/screen.h"

namespace tarvelo::shell {

using namespace engine;

void ActivateScreenOnPressed::Describe(Fields& fields) { fields.Optional("screen", _screen); }

void ActivateScreenOnPressed::OnCreate() {
    if (_screen) Object().GetComponent<Button>()->Clicked.Subscribe(_screen.Get(), &Screen::Activate);
}

}  // namespace tarvelo::shell
