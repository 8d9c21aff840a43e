#pragma once

#include <string>
#include <vector>

#include "engine/content/config.h"
#include "engine/render/sprite.h"

namespace tarvelo::engine {
class Fields;
}

namespace tarvelo::services {

enum class ItemGrade { Common, Rare, Epic, Legendary, Coins, Special };

/// `Soft` is coins. Nothing is sold for money.
enum class ItemCurrencyType { Soft };

struct ItemViewBackground {
    engine::Sprite BackgroundSprite;
    ItemGrade Grade = ItemGrade::Common;

    void Describe(engine::Fields& fields);
};

/// The backgrounds of the shop's cards.
class ItemViewBackgroundConfig {
public:
    void Describe(engine::Fields& fields);

    /// Empty for a grade that has none.
    engine::Sprite GetBackgroundSprite(ItemGrade grade) const;

private:
    std::vector<ItemViewBackground> _backgrounds;
};

/// One thing that the shop sells: for its price it unlocks that content.
class ItemConfig {
public:
    std::string Title;
    engine::Sprite Icon;
    engine::Sprite IconBackground;
    float Price = 0;
    ItemGrade Grade = ItemGrade::Common;
    ItemCurrencyType CurrencyType = ItemCurrencyType::Soft;
    std::vector<std::string> UnlockableIds;

    void Describe(engine::Fields& fields);
    engine::Sprite GetBackgroundSprite() const { return _backgroundsConfig->GetBackgroundSprite(Grade); }

private:
    engine::Config<ItemViewBackgroundConfig> _backgroundsConfig;
};

}  // namespace tarvelo::services
