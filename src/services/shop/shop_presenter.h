#pragma once

#include <vector>

#include "engine/content/template.h"
#include "services/shop/cathegory_handler.h"
#include "services/shop/shop_display.h"

namespace tarvelo::engine {
class Button;
class CanvasGroup;
}  // namespace tarvelo::engine

namespace tarvelo::shell {
class CoinsService;
class CoinsView;
}  // namespace tarvelo::shell

namespace tarvelo::services {

class IEventGUIDHolder;
class ShopItem;

/// The shop window, where coins unlock content for the sandbox. It lives on the kept canvas.
class ShopPresenter : public engine::Component, public IShopDisplay {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(shell::CoinsService& coins, IEventGUIDHolder& registry);

    void Hide() override;
    void Show() override;

private:
    engine::Ref<ShopItemView> CreateCard(const ShopItem& item) const;

    CathegoryHandler _cathegoryHandler;
    engine::Ref<engine::CanvasGroup> _selfCanvasGroup;
    engine::Template<ShopItemView> _itemViewTemplate;
    engine::Template<ShopItemView> _speciallItemViewTemplate;  // for the items of `All`
    std::vector<engine::Ref<ShopItem>> _shopItem;
    engine::Ref<shell::CoinsView> _coinsView;
    engine::Ref<engine::Button> _closeButton;
};

}  // namespace tarvelo::services
