/*
 * Builds the shop window by making and filling a card for each listed item, then hands the cards
 * to the category handler, which switches the pages. The window opens and closes through its
 * canvas group, so the cards are built once and kept.
 */
#include "services/shop/shop_presenter.h"

#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "services/shop/cathegory_view.h"
#include "services/shop/shop_item_view.h"
#include "shell/coins/coins_view.h"
#include "shell/toolkit/extentions_canvases.h"

namespace tarvelo::services {

using namespace engine;

using namespace shell;

void ShopPresenter::Describe(Fields& fields) {
    fields.Required("cathegoryHandler", _cathegoryHandler);
    fields.Required("selfCanvasGroup", _selfCanvasGroup);
    fields.Required("itemViewTemplate", _itemViewTemplate);
    fields.Required("speciallItemViewTemplate", _speciallItemViewTemplate);
    fields.Required("shopItem", _shopItem);
    fields.Required("coinsView", _coinsView);
    fields.Required("closeButton", _closeButton);
}

void ShopPresenter::Construct(CoinsService& coins, IEventGUIDHolder& registry) {
    _coinsView->Construct(coins);
    _closeButton->Clicked.Subscribe(this, &ShopPresenter::Hide);

    std::vector<Ref<ShopItemView>> cards;
    for (const Ref<ShopItem>& item : _shopItem) {
        cards.push_back(CreateCard(*item));
        cards.back()->Construct(*item, coins, registry);
    }
    // Comes last, because the handler takes over the whole list and regroups it at once.
    _cathegoryHandler.Construct(std::move(cards));
}

void ShopPresenter::Hide() { ExtentionsCanvases::DisableGroup(_selfCanvasGroup, 0); }
void ShopPresenter::Show() { ExtentionsCanvases::EnableGroup(_selfCanvasGroup, 0); }

Ref<ShopItemView> ShopPresenter::CreateCard(const ShopItem& item) const {
    // An item of `All` gets its own template and stays on that page; a Weapons item gets the
    // common one and starts on the Weapons page.
    const auto& original = item.Cathegory == CathegoryType::All ? _speciallItemViewTemplate : _itemViewTemplate;
    // PageOf already works before the handler's Construct, since the pages are read in its
    // Describe. It throws if the item's page is missing.
    const Ref<ShopItemView> card = Instantiate(original, _cathegoryHandler.PageOf(item.Cathegory).GeneralContainer);
    card->Object().SetName(item.Object().Name() + "Card");
    return card;
}

}  // namespace tarvelo::services
