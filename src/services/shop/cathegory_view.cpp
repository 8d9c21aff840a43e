/*
 * Shows and hides a shop page through its canvas group, so its cards stay in place while it is
 * hidden.
 */
#include "services/shop/cathegory_view.h"

#include "engine/content/fields.h"
#include "engine/ui/canvas_group.h"
#include "shell/toolkit/extentions_canvases.h"

namespace tarvelo::services {

void CathegoryView::Describe(engine::Fields& fields) {
    fields.Required("cathegoryType", CathegoryType);
    fields.Required("generalContainer", GeneralContainer);
    // Optional, because the card regrouping reads this container only on the page of `All`.
    fields.Optional("allItemsContainer", AllItemsContainer);
    fields.Required("selfCanvasGroup", _selfCanvasGroup);
}

void CathegoryView::Show() { shell::ExtentionsCanvases::EnableGroup(_selfCanvasGroup, 0); }
void CathegoryView::Hide() { shell::ExtentionsCanvases::DisableGroup(_selfCanvasGroup, 0); }

}  // namespace tarvelo::services
