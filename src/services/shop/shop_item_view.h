#pragma once

#include "engine/core/component.h"
#include "services/shop/shop_item.h"

namespace tarvelo::engine {
class AudioSource;
class Button;
class Image;
class Label;
}  // namespace tarvelo::engine

namespace tarvelo::shell {
class CoinsService;
}

namespace tarvelo::services {

class IEventGUIDHolder;

/// An item's card. Buying takes the whole coins of the price and unlocks the item's content, once.
class ShopItemView : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(ShopItem& item, shell::CoinsService& coins, IEventGUIDHolder& registry);

    services::CathegoryType CathegoryType() const { return _shopItem->Cathegory; }

    void OnBuyButtonClick();

private:
    bool IsOwned() const;
    void ShowOwnership();

    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Image> _iconBackground;
    bool _hasIconBackground = false;
    engine::Ref<engine::Image> _background;
    engine::Ref<engine::Label> _titleText;
    engine::Ref<engine::Label> _priceText;
    engine::Ref<engine::Button> _buyButton;
    engine::Ref<engine::GameObject> _ownedMark;  // takes the button's place
    engine::Ref<engine::AudioSource> _purchaseSound;

    engine::Ref<ShopItem> _shopItem;
    engine::Ref<shell::CoinsService> _coinsService;
    engine::Ref<IEventGUIDHolder> _eventGUIDHolder;
};

}  // namespace tarvelo::services
