/*
 * Fills a shop card from its item's config and carries out the purchase: a click pays coins, saves
 * the unlocked ids and redraws the card. The card keeps no ownership flag of its own but works it
 * out from the registry's saved ids.
 */
#include "services/shop/shop_item_view.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/shop/item_config.h"
#include "services/unlocks/event_guid_holder.h"
#include "shell/coins/coins_service.h"

namespace tarvelo::services {

using namespace engine;

void ShopItemView::Describe(Fields& fields) {
    fields.Required("image", _image);
    fields.Optional("iconBackground", _iconBackground);
    fields.Optional("hasIconBackground", _hasIconBackground);
    fields.Required("background", _background);
    fields.Required("titleText", _titleText);
    fields.Required("priceText", _priceText);
    fields.Required("buyButton", _buyButton);
    fields.Required("ownedMark", _ownedMark);
    fields.Required("purchaseSound", _purchaseSound);
}

void ShopItemView::Construct(ShopItem& item, shell::CoinsService& coins, IEventGUIDHolder& registry) {
    _shopItem = item;
    _coinsService = coins;
    _eventGUIDHolder = registry;

    const ItemConfig& config = *item.ItemConfig;
    _titleText->SetText(config.Title);
    _priceText->SetText(fmt::format("{}", config.Price));
    _image->SetSprite(config.Icon);
    // The image is optional, so this flag decides whether it is touched; a card that sets the flag
    // must have the image.
    if (_hasIconBackground) _iconBackground->SetSprite(config.IconBackground);
    _background->SetSprite(config.GetBackgroundSprite());
    _buyButton->Clicked.Subscribe(this, &ShopItemView::OnBuyButtonClick);
    // Needs the item and the registry, so it comes after both are stored.
    ShowOwnership();
}

void ShopItemView::OnBuyButtonClick() {
    const ItemConfig& config = *_shopItem->ItemConfig;
    // Ownership is tested first, so an owned item takes no coins, and the ids are saved only after
    // the payment succeeds.
    if (!IsOwned() && _coinsService->TryBuy(static_cast<int>(config.Price))) {
        // Saves ids that are already owned as well: with A saved, buying A and B lists A twice,
        // which the count in IsOwned tolerates.
        for (const std::string& id : config.UnlockableIds) _eventGUIDHolder->SaveGUID(id);
        _purchaseSound->Play();
    }
    ShowOwnership();
}

bool ShopItemView::IsOwned() const {
    const auto isSaved = [this](const std::string& id) {
        return std::ranges::count(_eventGUIDHolder->SavedGUIDs(), id) > 0;
    };
    // True for an empty list too, so an item without ids shows as owned and can't be bought.
    return std::ranges::all_of(_shopItem->ItemConfig->UnlockableIds, isSaved);
}

void ShopItemView::ShowOwnership() {
    const bool isOwned = IsOwned();
    _buyButton->Object().SetActive(!isOwned);
    _ownedMark->SetActive(isOwned);
}

}  // namespace tarvelo::services
