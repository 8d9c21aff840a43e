/*
 * Reads which page an item belongs to and which config describes it; both are required.
 */
#include "services/shop/shop_item.h"

#include "engine/content/content_library.h"
#include "services/shop/item_config.h"

namespace tarvelo::services {

void ShopItem::Describe(engine::Fields& fields) {
    fields.Required("cathegory", Cathegory);
    fields.Required("itemConfig", ItemConfig);
}

}  // namespace tarvelo::services
