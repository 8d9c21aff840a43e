/*
 * Shows what opens a locked tile, either a level or a price, and keeps the locked state together
 * with its veil. A price is coloured by whether the player's param covers it, and is redrawn
 * whenever that param changes. Construct must run before Initialize, which takes the param from
 * the factory.
 */
#include "sandbox/scene/library/item_access.h"

#include "engine/content/fields.h"
#include "engine/ui/label.h"
#include "sandbox/scene/progress/game_param_factory.h"

namespace tarvelo::sandbox {

using namespace engine;

void ItemAccess::Describe(Fields& fields) {
    fields.Required("lockObjectVisual", _lockObjectVisual);
    fields.Required("conditionText", _conditionText);
    fields.Required("conditionPriceText", _conditionPriceText);
    fields.Optional("defaultTextColor", _defaultTextColor);
    fields.Optional("unavailableColor", _unavailableColor);
}

void ItemAccess::Construct(GameParamFactory& gameParamFactory) { _gameParamFactory = gameParamFactory; }

void ItemAccess::Initialize(const LockedObjectConfig& config) {
    _lockedObjectConfig = config;
    // At most one of the two texts is shown; with any other param both are hidden, yet the tile is
    // still locked below.
    _conditionText->Object().SetActive(config.ConditionParam == ParamType::Level);
    _conditionPriceText->Object().SetActive(config.ConditionParam == ParamType::SoftValue);

    if (config.ConditionParam == ParamType::Level) {
        _conditionText->SetText(fmt::format("LEVEL {}", config.ConditionValue));
    } else if (config.ConditionParam == ParamType::SoftValue) {
        _conditionParam = _gameParamFactory->GetParam(ParamType::SoftValue);
        _conditionParam->OnValueChange.Subscribe(this, &ItemAccess::RedrawConditionByGameParam);
        RedrawConditionByGameParam();
    }
    SetUnlocked(false);
}

// The one place that changes the flag, so that flag and veil cannot disagree.
void ItemAccess::SetUnlocked(bool isUnlocked) {
    _unlocked = isUnlocked;
    _lockObjectVisual->SetActive(!isUnlocked);
}

void ItemAccess::RedrawConditionByGameParam() {
    // A level lock sets no param, so there is no price to draw.
    if (!_conditionParam) return;
    const int price = _lockedObjectConfig.ConditionValue;
    _conditionPriceText->SetText(std::to_string(price));
    // Having exactly the price is enough: for a price of 50, a value of 49 gives the unavailable
    // colour and 50 the default one.
    _conditionPriceText->SetColor(_conditionParam->ValueInt() < price ? _unavailableColor : _defaultTextColor);
}

}  // namespace tarvelo::sandbox
