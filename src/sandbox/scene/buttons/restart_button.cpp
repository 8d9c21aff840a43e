/*
 * Reloads the location after the usual click handling.
 */
#include "sandbox/scene/buttons/restart_button.h"

#include "sandbox/scene/levels/reloader.h"

namespace tarvelo::sandbox {

using namespace engine;

void RestartButton::Construct(AudioSystem& audioSystem, IReloader& reloader) {
    Construct(audioSystem);
    _reloader = reloader;
}

void RestartButton::OnClickButton() {
    ScaledButton::OnClickButton();
    // Disabled before the reload is requested, so that a further click cannot request another.
    SetInteractable(false);
    _reloader->ReloadLocation();
}

}  // namespace tarvelo::sandbox
