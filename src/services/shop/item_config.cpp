/*
 * Reads a shop item's settings and the table of card backgrounds, in which an item looks up its
 * own grade.
 */
#include "services/shop/item_config.h"

#include <algorithm>

#include "engine/content/content_library.h"

namespace tarvelo::services {

using namespace engine;

void ItemViewBackground::Describe(Fields& fields) {
    fields.Required("backgroundSprite", BackgroundSprite);
    fields.Required("grade", Grade);
}

void ItemViewBackgroundConfig::Describe(Fields& fields) { fields.Required("backgrounds", _backgrounds); }

Sprite ItemViewBackgroundConfig::GetBackgroundSprite(ItemGrade grade) const {
    // The first match wins, so a second entry for the same grade is never used.
    const auto found = std::ranges::find(_backgrounds, grade, &ItemViewBackground::Grade);
    return found != _backgrounds.end() ? found->BackgroundSprite : Sprite();
}

void ItemConfig::Describe(Fields& fields) {
    fields.Required("title", Title);
    fields.Required("icon", Icon);
    fields.Optional("iconBackground", IconBackground);
    fields.Required("price", Price);
    fields.Optional("grade", Grade);
    fields.Optional("currencyType", CurrencyType);
    fields.Required("unlockableIds", UnlockableIds);
    // Required, because the item's GetBackgroundSprite goes through this reference without a
    // check.
    fields.Required("backgroundsConfig", _backgroundsConfig);
}

}  // namespace tarvelo::services
