/*
 * Shows the purchased offers in place of the others by swapping two canvas groups. Open enables
 * just its own, so the caller must disable the offers' group itself; Close reverses both.
 */
#include "services/events/purchased_events_window.h"

#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "shell/toolkit/extentions_canvases.h"

namespace tarvelo::services {

using namespace engine;

using namespace shell;

void PurchasedEventsWindow::Describe(Fields& fields) {
    fields.Required("canvasGroup", _canvasGroup);
    fields.Required("closeButton", _closeButton);
    fields.Required("container", _container);
}

void PurchasedEventsWindow::Construct(Ref<CanvasGroup> offersGroup) {
    _eventCanvasGroup = offersGroup;
    _closeButton->Clicked.Subscribe(this, &PurchasedEventsWindow::Close);
}

void PurchasedEventsWindow::Open() { ExtentionsCanvases::EnableGroup(_canvasGroup); }

void PurchasedEventsWindow::Close() {
    ExtentionsCanvases::DisableGroup(_canvasGroup);
    ExtentionsCanvases::EnableGroup(_eventCanvasGroup);
}

// Runs again for the same tiles at each update, so one already inside keeps its place; a new one
// keeps its local pose under the new parent.
void PurchasedEventsWindow::Add(GameObject& tile) {
    if (!tile.IsUnder(*_container)) tile.SetParent(_container, Keep::LocalPose);
}

}  // namespace tarvelo::services
