/*
 * Shows a canvas group and turns an icon on it until the display time runs out or Deactivate is
 * called. The visible flag links the two: Activate sets it and starts the coroutine, and Spin
 * stops once it is cleared.
 */
#include "services/ads/purchase_loading_screen.h"

#include "engine/content/fields.h"
#include "engine/ui/canvas_group.h"
#include "shell/toolkit/coroutine_host.h"
#include "shell/toolkit/extentions_canvases.h"

namespace tarvelo::services {

using namespace engine;

using namespace shell;

void PurchaseLoadingScreen::Describe(Fields& fields) {
    fields.Required("canvasGroup", _canvasGroup);
    fields.Required("loadingIconTransform", _loadingIconTransform);
    fields.Optional("rotationSpeed", _rotationSpeed);
    fields.Optional("displayTime", _displayTime);
}

void PurchaseLoadingScreen::Construct(ICoroutine& host) { _coroutine = host; }

void PurchaseLoadingScreen::Activate() {
    // A call while the screen is up changes nothing, so it neither restarts the time nor starts a
    // second spin.
    if (std::exchange(_isVisible, true)) return;
    ExtentionsCanvases::EnableGroup(_canvasGroup);
    _coroutine->StartCoroutine(Spin());
}

void PurchaseLoadingScreen::Deactivate() {
    ExtentionsCanvases::DisableGroup(_canvasGroup);
    _isVisible = false;
}

Routine PurchaseLoadingScreen::Spin() {
    _timeLeft = _displayTime;
    while (_isVisible && _timeLeft > 0) {
        // Scaled by the frame time, so the speed does not depend on the frame rate: the defaults,
        // 360 degrees a second for 2 seconds, make two full turns.
        _loadingIconTransform->SetLocalAngle(_loadingIconTransform->LocalAngle() + _rotationSpeed * Time().Delta());
        _timeLeft -= Time().Delta();
        co_await NextFrame();
    }
    Deactivate();
}

}  // namespace tarvelo::services
