#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "services/shop/cathegory_type.h"

namespace tarvelo::engine {
class Fields;
}

namespace tarvelo::services {

class CathegoryButton;
class CathegoryView;
class ShopItemView;

/// Switches the shop's pages. There is one card for each item, which moves between its own page and that of `All`.
class CathegoryHandler {
public:
    void Describe(engine::Fields& fields);

    /// Starts on `All`.
    void Construct(std::vector<engine::Ref<ShopItemView>> cards);

    /// Throws when there is none.
    CathegoryView& PageOf(CathegoryType type) const;

private:
    void Choose(CathegoryType type);
    void RegroupCards(CathegoryType chosen);

    std::vector<engine::Ref<CathegoryButton>> _cathegoryButtons;
    std::vector<engine::Ref<CathegoryView>> _cathegoryViews;
    std::vector<engine::Ref<ShopItemView>> _shopItemViews;
};

}  // namespace tarvelo::services
