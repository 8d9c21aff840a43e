#include "shell/screens/screen.h"

#include "engine/content/fields.h"

namespace tarvelo::shell {

using namespace engine;

void Screen::Describe(Fields& fields) {
    fields.Action("Activate", [this] { Activate(); });
    fields.Action("Deactivate", [this] { Deactivate(); });
}

void Screen::Activate() { Object().SetActive(true); }

void Screen::Deactivate() {
    // Cleared before it runs, so a callback that deactivates the screen again does not call
    // itself, and one that stores a new callback does not lose it.
    if (const auto callback = std::exchange(OnDeactivationCallback, nullptr)) callback();
    Object().SetActive(false);
}

}  // namespace tarvelo::shell
