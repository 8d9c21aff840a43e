/*
 * Wires up the shop window, whose close button is subscribed at start.
 */
#include "sandbox/scene/menu/shop_window.h"

#include "engine/content/fields.h"
#include "sandbox/scene/buttons/base_button.h"

namespace tarvelo::sandbox {

using namespace engine;

void ShopPage::Describe(Fields& fields) { fields.Required("pageType", _pageType); }

void ShopWindow::Describe(Fields& fields) {
    fields.Required("closeButton", _closeButton);
    // Opening has no button here; it is registered by name for content to call.
    fields.Action("Open", [this] { Open(); });
}

void ShopWindow::OnStart() {
    _closeButton->OnClick.Subscribe(this, [this] { Close(); });
}

}  // namespace tarvelo::sandbox
