#pragma once

#include "engine/content/config.h"
#include "engine/core/component.h"
#include "services/shop/cathegory_type.h"

namespace tarvelo::services {

class ItemConfig;

/// Puts an item on one of the shop's pages.
class ShopItem : public engine::Component {
public:
    CathegoryType Cathegory = CathegoryType::All;
    engine::Config<services::ItemConfig> ItemConfig;

    void Describe(engine::Fields& fields) override;
};

}  // namespace tarvelo::services
