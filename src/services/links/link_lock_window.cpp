/*
 * Fills one window from the lock it is given and shows it in one of two forms: yes and no when the
 * lock has a scene, a lone OK when it has none. `Show` stores the action that `YesPress` later
 * runs.
 */
#include "services/links/link_lock_window.h"

#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/links/link_lock_data.h"

namespace tarvelo::services {

using namespace engine;

void LinkLockWindow::Describe(Fields& fields) {
    Screen::Describe(fields);
    fields.Required("ok", _ok);
    fields.Required("yes", _yes);
    fields.Required("no", _no);
    fields.Required("icon", _icon);
    fields.Required("description", _description);
    fields.Action("YesPress", [this] { YesPress(); });
}

void LinkLockWindow::Show(const LinkLockData& data, std::function<void()> yesAction) {
    _yesAction = std::move(yesAction);
    _icon->SetSprite(data.Sprite());
    _description->SetText(data.GetLockDescription());
    _yes->SetActive(data.HasLockScene());
    _no->SetActive(data.HasLockScene());
    _ok->SetActive(!data.HasLockScene());
    Activate();
}

void LinkLockWindow::YesPress() {
    // `Show` must have stored an action before this, because calling an empty `std::function`
    // throws.
    _yesAction();
    Deactivate();
}

}  // namespace tarvelo::services
