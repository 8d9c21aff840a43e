/*
 * Asks the link service once, at construction, whether the tile is locked, shows or hides the
 * cover to match, and hands each press back to the service.
 */
#include "services/links/link_lock_panel.h"

#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "services/links/link_service.h"

namespace tarvelo::services {

using namespace engine;

void LinkLockPanel::Describe(Fields& fields) { fields.Required("button", _button); }

void LinkLockPanel::Construct(LinkService& service) {
    _linkService = service;
    _button->Clicked.Subscribe(this, &LinkLockPanel::Push);
    // Uses `LockType`, so that must be set by now: left at `Unlocked`, the panel hides.
    if (service.GetLockPanelState(LockType)) {
        Activate();
    } else {
        Deactivate();
    }
}

void LinkLockPanel::Activate() { Object().SetActive(true); }
void LinkLockPanel::Deactivate() { Object().SetActive(false); }
void LinkLockPanel::Push() { _linkService->LockPanelPush(LockType); }

}  // namespace tarvelo::services
