/*
 * Keeps the tabs, the pages and the parents of the cards in step. A tab click and the start in
 * Construct both go through Choose, which moves the cards, marks the tab and leaves one page
 * visible.
 */
#include "services/shop/cathegory_handler.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/fields.h"
#include "services/shop/cathegory_button.h"
#include "services/shop/cathegory_view.h"
#include "services/shop/shop_item_view.h"

namespace tarvelo::services {

using namespace engine;

void CathegoryHandler::Describe(Fields& fields) {
    fields.Required("cathegoryButtons", _cathegoryButtons);
    fields.Required("cathegoryViews", _cathegoryViews);
}

void CathegoryHandler::Construct(std::vector<Ref<ShopItemView>> cards) {
    _shopItemViews = std::move(cards);
    for (const Ref<CathegoryButton>& tab : _cathegoryButtons) {
        tab->Construct([this](const CathegoryButton& clicked) { Choose(clicked.CathegoryType); });
    }
    // Comes after the cards are stored, since choosing a page regroups them.
    Choose(CathegoryType::All);
}

CathegoryView& CathegoryHandler::PageOf(CathegoryType type) const {
    const auto page = std::ranges::find(_cathegoryViews, type, &CathegoryView::CathegoryType);
    if (page == _cathegoryViews.end()) throw std::out_of_range(fmt::format("the shop has no page {}", EnumName(type)));
    return **page;
}

void CathegoryHandler::Choose(CathegoryType type) {
    RegroupCards(type);
    for (const Ref<CathegoryButton>& tab : _cathegoryButtons) tab->SetChosen(tab->CathegoryType == type);
    // Hides the chosen page too, so Show must come after this loop.
    for (const Ref<CathegoryView>& page : _cathegoryViews) page->Hide();
    PageOf(type).Show();
}

void CathegoryHandler::RegroupCards(CathegoryType chosen) {
    for (const Ref<ShopItemView>& card : _shopItemViews) {
        // These cards were created on the page of `All` and have no other place to go.
        if (card->CathegoryType() == CathegoryType::All) continue;
        // With `All` chosen, a Weapons card goes to the shared container; with any other tab
        // chosen, it goes back to the Weapons page, even if that page stays hidden.
        const Ref<GameObject> container = chosen == CathegoryType::All ? PageOf(chosen).AllItemsContainer
                                                                       : PageOf(card->CathegoryType()).GeneralContainer;
        card->Object().SetParent(container, Keep::LocalPose);
    }
}

}  // namespace tarvelo::services
