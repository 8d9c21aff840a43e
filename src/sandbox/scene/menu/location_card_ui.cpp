/*
 * Dresses one card prefab either as a playable level or as a placeholder. A level card needs
 * Construct, then SetNumber, then SetConfig, which draws the name at once. A placeholder needs
 * MakeCoomingSoon alone. Both kinds subscribe to the translation event, so that their text is
 * written again when it is raised.
 */
#include "sandbox/scene/menu/location_card_ui.h"

#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "sandbox/scene/levels/check_level_access.h"
#include "sandbox/scene/levels/level_config.h"
#include "sandbox/scene/menu/load_location_on_click.h"
#include "sandbox/scene/settings/castom_localized_text.h"

namespace tarvelo::sandbox {

using namespace engine;

namespace {

// A localization token that is looked up, not the text shown.
constexpr auto COOMING_SOON = "coomingSoon";

}  // namespace

void LocationCardUI::Describe(Fields& fields) {
    fields.Required("name", _name);
    fields.Optional("setNumberToName", _setNumberToName);
    fields.Required("castomLocalized", _castomLocalized);
    fields.Required("loadLocationOnClick", _loadLocationOnClick);
    fields.Required("checkLevelAccess", _checkLevelAccess);
    fields.Required("locationImage", _locationImage);
    fields.Required("coomingSoonSprite", _coomingSoonSprite);
}

void LocationCardUI::Construct(LocationLoader& locationLoader, DataLoader& dataLoader) {
    _loadLocationOnClick->Construct(locationLoader);
    _checkLevelAccess->Construct(dataLoader);
}

void LocationCardUI::SetConfig(Config<LevelConfig> config, Config<LevelConfig> previous) {
    _levelConfig = config;
    Object().SetName(fmt::format("Card{}", config->ID));
    // A level without `CheckAccess` is never given a previous level to check.
    if (config->CheckAccess) _checkLevelAccess->SetCheckConfig(previous);
    _loadLocationOnClick->SetConfig(config);

    // A position of zero counts as not set and leaves the image where the prefab has it.
    if (config->Position != Vec2{}) RectTransform::Of(_locationImage->Object()).SetAnchoredPosition(config->Position);
    _locationImage->SetSprite(config->Sprite);
    _castomLocalized->TryUpdateTranslation.Subscribe(this, &LocationCardUI::UpdateName);
    // The subscription covers later updates, so the first text has to be written by hand.
    UpdateName();
}

void LocationCardUI::MakeCoomingSoon() {
    // No level stands behind this card, so it is blocked outright instead of being given a level
    // to check.
    _checkLevelAccess->Block();
    _locationImage->SetSprite(_coomingSoonSprite);
    _castomLocalized->TryUpdateTranslation.Subscribe(this, &LocationCardUI::UpdateCoomingSoon);
    UpdateCoomingSoon();
}

void LocationCardUI::UpdateName() const {
    const std::string name = _castomLocalized->GetUpdateTranslation(_levelConfig->LocalizationToken);
    // Number 3 and the name "Desert" give "3. Desert", or just "Desert" when `_setNumberToName` is
    // off.
    _name->SetText(_setNumberToName ? fmt::format("{}. {}", _number, name) : name);
}

void LocationCardUI::UpdateCoomingSoon() const { _name->SetText(_castomLocalized->GetUpdateTranslation(COOMING_SOON)); }

}  // namespace tarvelo::sandbox
